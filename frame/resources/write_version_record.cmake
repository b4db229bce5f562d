# Writes one program's version record from version_record.cmake, as a C++ source that puts
# the record into a read-only section of the executable and as a resource script.
#
#   cmake -DNAME=program -DPROJECT_VERSION=1.0.0 -DSECTION=.section -DICON=file.ico
#         -DCPP_FILE=out.cpp -DRC_FILE=out.rc -P write_version_record.cmake

include(${CMAKE_CURRENT_LIST_DIR}/version_record.cmake)
foreach(required NAME SECTION ICON CPP_FILE RC_FILE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "write_version_record.cmake needs -D${required}=...")
  endif()
endforeach()

set(name ${NAME})
string(CONFIGURE "${VERSION_STRINGS}" strings @ONLY)
list(JOIN VERSION_FIXED_FILE_VERSION "." file_version_dots)
list(JOIN VERSION_FIXED_FILE_VERSION "," file_version_commas)
list(JOIN VERSION_FIXED_PRODUCT_VERSION "." product_version_dots)
list(JOIN VERSION_FIXED_PRODUCT_VERSION "," product_version_commas)
list(GET VERSION_FILE_OS 0 os_value)
list(GET VERSION_FILE_OS 1 os_name)
list(GET VERSION_FILE_TYPE 0 type_value)
list(GET VERSION_FILE_TYPE 1 type_name)
set(block_key "${VERSION_LANGUAGE}${VERSION_CODE_PAGE}")
math(EXPR code_page_decimal "0x${VERSION_CODE_PAGE}")
# A language identifier is a primary language in its low ten bits and a sublanguage above.
math(EXPR primary_language "0x${VERSION_LANGUAGE} & 0x3FF" OUTPUT_FORMAT HEXADECIMAL)
math(EXPR sublanguage "0x${VERSION_LANGUAGE} >> 10" OUTPUT_FORMAT HEXADECIMAL)

# The section: every entry as "Key=value", each ended by a NUL so that readelf prints one a line.
set(entries ${strings}
  "FixedFileVersion=${file_version_dots}"
  "FixedProductVersion=${product_version_dots}"
  "FileFlags=${VERSION_FILE_FLAGS}"
  "FileOS=${os_value} ${os_name}"
  "FileType=${type_value} ${type_name}"
  "StringBlock=${block_key}"
  "Translation=0x${VERSION_LANGUAGE} ${code_page_decimal}")
set(literals "")
foreach(entry IN LISTS entries)
  string(REPLACE "\\" "\\\\" entry "${entry}")
  string(REPLACE "\"" "\\\"" entry "${entry}")
  string(APPEND literals "\n    \"${entry}\" \"\\0\"")
endforeach()
file(CONFIGURE OUTPUT ${CPP_FILE} @ONLY CONTENT [[
// The version record of @NAME@, written from frame/resources/version_record.cmake; do not edit.
// It lives in a read-only section of its own so that standard tools print it:
//   readelf -p @SECTION@ @NAME@
#if defined(__ELF__)
#if defined(__has_attribute)
#if __has_attribute(retain)
#define FRAME_VERSION_RETAIN __attribute__((retain))
#endif
#endif
#ifndef FRAME_VERSION_RETAIN
#define FRAME_VERSION_RETAIN
#endif

namespace {

// Nothing reads the record at run time; "used" and "retain" keep the compiler and the linker
// from dropping it.
__attribute__((section("@SECTION@"), used)) FRAME_VERSION_RETAIN const char versionRecord[] =@literals@;

}  // namespace
#endif
]])

# The resource script: the same entries as a version resource, with the icon as group 1.
set(values "")
foreach(entry IN LISTS strings)
  string(FIND "${entry}" "=" equals)
  string(SUBSTRING "${entry}" 0 ${equals} key)
  math(EXPR start "${equals} + 1")
  string(SUBSTRING "${entry}" ${start} -1 value)
  string(APPEND values "      VALUE \"${key}\", \"${value}\"\n")
endforeach()
file(CONFIGURE OUTPUT ${RC_FILE} @ONLY CONTENT [[
// The version record and icon of @NAME@, written from frame/resources/version_record.cmake;
// do not edit.
LANGUAGE @primary_language@, @sublanguage@

1 ICON "@ICON@"

1 VERSIONINFO
FILEVERSION @file_version_commas@
PRODUCTVERSION @product_version_commas@
FILEFLAGSMASK @VERSION_FILE_FLAGS_MASK@
FILEFLAGS @VERSION_FILE_FLAGS@
FILEOS @os_value@  // @os_name@
FILETYPE @type_value@  // @type_name@
FILESUBTYPE @VERSION_FILE_SUBTYPE@
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "@block_key@"
    BEGIN
@values@    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x@VERSION_LANGUAGE@, @code_page_decimal@
  END
END
]])
