# Writes MessageIdList.h into the current build folder: the values of the protocol's `MessageId`, read from the
# enumeration itself, so that a new message reaches the fuzzers without anyone copying it. An enumerator that
# this cannot read stops the build, rather than leaving its message unfuzzed.
function(brivane_write_message_ids)
    set(protocol "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/net/protocol/CCommon.h")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${protocol}")
    file(READ "${protocol}" text)
    # Comments go first, so that no brace, comma or number in one is taken for the enumeration's.
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
    if(NOT text MATCHES "enum[ \t\n]+MessageId[^{;]*{([^}]*)}")
        message(FATAL_ERROR "No enum MessageId in ${protocol}")
    endif()
    string(REPLACE "," ";" enumerators "${CMAKE_MATCH_1}")
    set(values)
    foreach(enumerator IN LISTS enumerators)
        string(STRIP "${enumerator}" enumerator)
        if(enumerator MATCHES "^[A-Za-z_][A-Za-z0-9_]*[ \t\n]*=[ \t\n]*([0-9]+)$")
            list(APPEND values ${CMAKE_MATCH_1})
        elseif(NOT enumerator STREQUAL "")
            message(FATAL_ERROR "The fuzzers read each MessageId as NAME = NUMBER, not \"${enumerator}\"")
        endif()
    endforeach()
    list(JOIN values ", " values)
    file(CONFIGURE OUTPUT MessageIdList.h CONTENT
         "#pragma once\n\n// Written by fuzz/MessageIds.cmake.\ninline constexpr int kProtocolMessageIds[] = {${values}};\n")
endfunction()
