# The language tables of localization/tables/ are part of the program: each file is compiled into
# brellik_game as a byte array (EmbeddedLangTable_<code>() of localization/EmbeddedLangTables.h)
# and read and checked once, when its language is first used. No table file is read at run time.
#
# Included by the top-level CMakeLists.txt after brellik_game is defined; the build runs this same
# file as a script (-P) to write one generated source per table.

if(CMAKE_SCRIPT_MODE_FILE)
  # Script mode: TABLE (the .json file), CODE (its language code), OUT (the .cpp to write).
  file(READ "${TABLE}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # One line of source per line of the table.
  string(REPLACE "0x0a," "0x0a,\n    " bytes "${bytes}")
  file(WRITE "${OUT}" "// Written by localization/Localization.cmake from localization/tables/${CODE}.json.
#include \"localization/EmbeddedLangTables.h\"

namespace {
// The file's bytes and a closing zero, so that an empty file still makes an array.
constexpr unsigned char kBytes[] = {
    ${bytes}0x00};
}  // namespace

LangTableFile EmbeddedLangTable_${CODE}() {
  return {\"localization/tables/${CODE}.json\",
          {reinterpret_cast<const char*>(kBytes), ${size}}};
}
")
  return()
endif()

set(BRELLIK_LANG_TABLES en tr es ru pt de id ur zh fr it nl)
foreach(code IN LISTS BRELLIK_LANG_TABLES)
  set(table "${CMAKE_SOURCE_DIR}/localization/tables/${code}.json")
  set(out "${CMAKE_BINARY_DIR}/generated/localization/EmbeddedLangTable_${code}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" -DTABLE=${table} -DCODE=${code} -DOUT=${out}
            -P "${CMAKE_CURRENT_LIST_FILE}"
    DEPENDS "${table}" "${CMAKE_CURRENT_LIST_FILE}"
    COMMENT "Compiling the language table ${code}.json"
    VERBATIM)
  target_sources(brellik_game PRIVATE "${out}")
endforeach()
