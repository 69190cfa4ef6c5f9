// The object that carries the shared precompiled header (cmake/pch.h); it defines nothing.
