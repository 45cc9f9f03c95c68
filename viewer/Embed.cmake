# Writes a C++ source that holds the page's files as byte arrays, so the
# program needs no files of its own at run time.
# Called as: cmake -DSOURCE_DIR=... -DOUTPUT=... -P Embed.cmake
set(files index.html viewer.css viewer.js)
set(names html style script)
set(body "// Generated from viewer/ by viewer/Embed.cmake; edit those files instead.\n#include \"ViewerAssets.h\"\n\nnamespace {\n")
foreach(i RANGE 2)
  list(GET files ${i} file)
  list(GET names ${i} name)
  file(READ ${SOURCE_DIR}/${file} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND body "const unsigned char ${name}Bytes[] = {\n${bytes}0};\nconstexpr std::size_t ${name}Size = ${size};\n")
endforeach()
string(APPEND body "}  // namespace\n\n")
foreach(name ${names})
  string(APPEND body "std::string_view ViewerAssets::${name}() { return {reinterpret_cast<const char*>(${name}Bytes), ${name}Size}; }\n")
endforeach()
file(WRITE ${OUTPUT}.new "${body}")
# Only a changed source is rebuilt.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
