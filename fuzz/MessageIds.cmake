# Writes MessageIdList.h into the current build folder: the values of the protocol's `MessageId`, read from the
# enumeration itself, so that a new message reaches the fuzzers without anyone copying it.
function(brivane_write_message_ids)
    set(protocol "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/net/protocol/CCommon.h")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${protocol}")
    file(READ "${protocol}" text)
    if(NOT text MATCHES "enum MessageId[^{]*{([^}]*)}")
        message(FATAL_ERROR "No enum MessageId in ${protocol}")
    endif()
    string(REGEX MATCHALL "= *[0-9]+" values "${CMAKE_MATCH_1}")
    list(TRANSFORM values REPLACE "= *" "")
    list(JOIN values ", " values)
    file(CONFIGURE OUTPUT MessageIdList.h CONTENT
         "#pragma once\n\n// Written by fuzz/MessageIds.cmake.\ninline constexpr int kProtocolMessageIds[] = {${values}};\n")
endfunction()
