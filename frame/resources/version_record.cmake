# The version record that every program carries: the one source from which
# write_version_record.cmake makes both the executable's own section and the resource script.
# "@name@" stands for the program's name.

# The numbers come from the project's version (PROJECT_VERSION, MAJOR.MINOR.PATCH, given with
# -DPROJECT_VERSION=... when this file is read by a script): the record's own text shows the
# major version and the minor one in two digits (1.0.0 is "1.00", 1.5.2 "1.05"), the fixed
# part all three and a zero.
if(NOT PROJECT_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "The version record needs PROJECT_VERSION as MAJOR.MINOR.PATCH, "
    "not '${PROJECT_VERSION}'")
endif()
set(record_major ${CMAKE_MATCH_1})
set(record_minor ${CMAKE_MATCH_2})
set(record_patch ${CMAKE_MATCH_3})
string(LENGTH "${record_minor}" minor_digits)
if(minor_digits EQUAL 1)
  set(record_version ${record_major}.0${record_minor})
else()
  set(record_version ${record_major}.${record_minor})
endif()

set(VERSION_STRINGS
  "ProductName=@name@"
  "FileVersion=${record_version}"
  "ProductVersion=${record_version}"
  "InternalName=@name@"
  "OriginalFilename=@name@.exe")

# The fixed part: versions as four numbers, flags, operating system and file type, each with
# its number and the name under which resource scripts know it.
set(VERSION_FIXED_FILE_VERSION ${record_major} ${record_minor} ${record_patch} 0)
set(VERSION_FIXED_PRODUCT_VERSION ${record_major} ${record_minor} ${record_patch} 0)
set(VERSION_FILE_FLAGS_MASK 0x3F)  # every flag that the record may carry
set(VERSION_FILE_FLAGS 0x0)        # none set
set(VERSION_FILE_OS 0x4 VOS__WINDOWS32)
set(VERSION_FILE_TYPE 0x1 VFT_APP)
set(VERSION_FILE_SUBTYPE 0x0)

# Language and code page of the string block and of the single translation entry, as the four
# hexadecimal digits that make up the block's key.
set(VERSION_LANGUAGE 0409)  # English (United States)
set(VERSION_CODE_PAGE 04B0)  # 1200, Unicode
