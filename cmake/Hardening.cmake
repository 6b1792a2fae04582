# Debian's hardening, as `dpkg-buildflags` gives it with hardening=+all, in every build and not
# only the package's: the program holds unlocked licence keys. PIE, a strong stack protector,
# format checks, read-only relocations bound at start-up, and fortified libc calls.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The fortified calls need optimisation, so Debug goes without; under the sanitizers they would
# stand between ASan and the calls it checks. A definition from the caller's flags (a Debian
# build's CPPFLAGS) is kept, not defined twice.
if(NOT VANTOREL_SANITIZE AND NOT VANTOREL_FUZZ AND NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CPP_FLAGS}" MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
