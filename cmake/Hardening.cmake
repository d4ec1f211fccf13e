# The hardening every Debian package gets, for every program of every build: the
# game decodes pictures and both programs parse command lines. The flags are those of
# `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` on amd64, written out
# here rather than read from dpkg-buildflags, so that every machine and preset builds
# the same way; Debian 12's dpkg predates -fstack-clash-protection and
# -fcf-protection, which later releases add.

# Programs are position-independent by the compiler's own default, as Debian's
# compilers build them and dpkg-buildflags leaves it. Forcing it through CMake would
# compile the core library as -fPIC, whose interposable calls the compiler may not
# inline: the simulator ran measurably slower so. The package test checks for PIE.
include(CheckCXXCompilerFlag)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# Each is a no-op or an error on some targets (-fcf-protection is x86 only).
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "SORAYU_HAS${flag}" var)
  check_cxx_compiler_flag(${flag} ${var})
  if(${var})
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(LINKER:-z,relro LINKER:-z,now)

# glibc's checked string and memory functions work only in an optimised build, and
# say so in a warning that -Werror makes fatal. A sanitizer build goes without them:
# the sanitizers check the same calls and more, and the checked variants would slip
# past their interceptors.
string(TOUPPER "${CMAKE_BUILD_TYPE}" _sorayu_config)
set(_sorayu_cxx_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${_sorayu_config}}")
if(SORAYU_SANITIZE)
  message(STATUS "Hardening: without _FORTIFY_SOURCE in a sanitizer build")
elseif(NOT _sorayu_cxx_flags MATCHES "(^| )-O([1-3sgz]|fast)?( |$)")
  message(STATUS "Hardening: without _FORTIFY_SOURCE, as this build is not optimised")
else()
  add_compile_definitions(_FORTIFY_SOURCE=2)
endif()
