#pragma once
// The public interface of libtarvolib: the exported tl_ functions and the
// records that cross the library boundary. Both deliverables are built with
// one toolchain and one standard library, so the functions may take standard
// containers; their names are unmangled.

#define TL_EXPORT extern "C" __attribute__((visibility("default")))
