# scripts/setup prepares these in .deps/prefix; any other prefix in CMAKE_PREFIX_PATH may supply them instead.
find_package(Boost 1.81 REQUIRED)
find_package(yaml-cpp REQUIRED)
find_path(MSGPACK_INCLUDE_DIR msgpack.hpp REQUIRED)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/writer.h REQUIRED)

add_library(third_party INTERFACE)
target_include_directories(third_party SYSTEM INTERFACE ${MSGPACK_INCLUDE_DIR} ${RAPIDJSON_INCLUDE_DIR})
target_link_libraries(third_party INTERFACE Boost::headers yaml-cpp)

# Nearly every source file needs these, and they take longer to compile than most of the files do.
set(COMMON_HEADERS
  <winsock2.h> <windows.h> <ole2.h> <wrl/client.h>
  <algorithm> <array> <atomic> <chrono> <functional> <map> <memory> <mutex> <optional> <span> <string> <thread>
  <variant> <vector>)
