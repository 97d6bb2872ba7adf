# The server's side of the pipe, without GoogleTest: for the tests and the benchmark.
set(pipe_server_sources bytes.cpp server_pipe.cpp pipe_server.cpp)
list(TRANSFORM pipe_server_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_library(pipe_server STATIC ${pipe_server_sources})
target_include_directories(pipe_server PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(pipe_server PUBLIC hexvane ntdll)
