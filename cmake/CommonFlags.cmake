# One flags target, linked by every target of the project.
add_library(tavrix_flags INTERFACE)
# Includes are written from the top of the tree: #include "store/store.h".
target_include_directories(tavrix_flags INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_features(tavrix_flags INTERFACE cxx_std_20)
target_compile_options(tavrix_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                              -Wold-style-cast -Wcast-align -Woverloaded-virtual)
if(TAVRIX_WERROR)
  target_compile_options(tavrix_flags INTERFACE -Werror)
endif()
target_compile_definitions(tavrix_flags INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT
                                                  QT_NO_KEYWORDS SQLITE_HAS_CODEC)
if(TAVRIX_SANITIZE)
  target_compile_options(tavrix_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
  target_link_options(tavrix_flags INTERFACE -fsanitize=address,undefined)
endif()
set(CMAKE_AUTOMOC ON)
if(TAVRIX_TSAN)
  if(TAVRIX_SANITIZE)
    message(FATAL_ERROR "TAVRIX_TSAN and TAVRIX_SANITIZE cannot be combined")
  endif()
  target_compile_options(tavrix_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(tavrix_flags INTERFACE -fsanitize=thread)
endif()
