# Static libpng, libjpeg-turbo (with its internal header, which the framework
# reads) and zlib for the Windows target, found below the toolchain's roots.
find_path(QUENDREL_JPEG_INCLUDE_DIR jpegint.h REQUIRED)
find_path(QUENDREL_PNG_INCLUDE_DIR png.h REQUIRED)
find_path(QUENDREL_ZLIB_INCLUDE_DIR zlib.h REQUIRED)
find_library(QUENDREL_PNG_LIBRARY NAMES libpng16.a REQUIRED)
find_library(QUENDREL_JPEG_LIBRARY NAMES libjpeg.a REQUIRED)
find_library(QUENDREL_ZLIB_LIBRARY NAMES libz.a REQUIRED)

add_library(quendrel_windows_image_libraries INTERFACE)
target_include_directories(quendrel_windows_image_libraries SYSTEM INTERFACE
    "${QUENDREL_JPEG_INCLUDE_DIR}" "${QUENDREL_PNG_INCLUDE_DIR}" "${QUENDREL_ZLIB_INCLUDE_DIR}")
target_link_libraries(quendrel_windows_image_libraries INTERFACE
    "${QUENDREL_PNG_LIBRARY}" "${QUENDREL_JPEG_LIBRARY}" "${QUENDREL_ZLIB_LIBRARY}")
