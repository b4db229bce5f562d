# The version record that every program carries: the one source from which
# write_version_record.cmake makes both the executable's own section and the resource script.
# "@name@" stands for the program's name.

set(VERSION_STRINGS
  "ProductName=@name@"
  "FileVersion=1.00"
  "ProductVersion=1.00"
  "InternalName=@name@"
  "OriginalFilename=@name@.exe")

# The fixed part: versions as four numbers, flags, operating system and file type, each with
# its number and the name under which resource scripts know it.
set(VERSION_FIXED_FILE_VERSION 1 0 0 0)
set(VERSION_FIXED_PRODUCT_VERSION 1 0 0 0)
set(VERSION_FILE_FLAGS_MASK 0x3F)  # every flag that the record may carry
set(VERSION_FILE_FLAGS 0x0)        # none set
set(VERSION_FILE_OS 0x4 VOS__WINDOWS32)
set(VERSION_FILE_TYPE 0x1 VFT_APP)
set(VERSION_FILE_SUBTYPE 0x0)

# Language and code page of the string block and of the single translation entry, as the four
# hexadecimal digits that make up the block's key.
set(VERSION_LANGUAGE 0409)  # English (United States)
set(VERSION_CODE_PAGE 04B0)  # 1200, Unicode
