# frame_markup_escape(TEXT OUT): TEXT with the characters that HTML and XML give a meaning
# escaped, for the pages' index and the metainfo files alike.
function(frame_markup_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
