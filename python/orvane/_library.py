# SPDX-License-Identifier: MIT
"""The engine's C library, loaded once, with the entries the package calls.

The library is ORVANE_LIBRARY when that is set; else the one `cmake --install`
put beside this package (its path written into _installed.py at install time),
else one the system's loader knows; else the build tree's, for a package run
from the source tree.
"""
import ctypes
import ctypes.util
import os
import pathlib

NAME = "liborvane_engine.so"


class LibraryNotFound(RuntimeError):
    pass


def _candidates():
    chosen = os.environ.get("ORVANE_LIBRARY")
    if chosen:
        return [chosen], True
    found = []
    try:
        from . import _installed

        found.append(_installed.LIBRARY)
    except ImportError:
        pass
    system = ctypes.util.find_library("orvane_engine")
    if system:
        found.append(system)
    source = pathlib.Path(__file__).resolve().parents[2]
    found.append(str(source / "build" / "engine" / NAME))
    return found, False


def _load():
    paths, chosen = _candidates()
    errors = []
    for path in paths:
        if not chosen and os.sep in path and not os.path.exists(path):
            errors.append(f"{path}: no such file")
            continue
        try:
            return ctypes.CDLL(path), path
        except OSError as e:
            errors.append(str(e))
    where = "ORVANE_LIBRARY" if chosen else "the installed library or the build tree's"
    raise LibraryNotFound(f"cannot load {NAME} ({where}): " + "; ".join(errors))


_lib = None
path = None


def library():
    """The loaded library, its entries declared."""
    global _lib, path
    if _lib is None:
        lib, path = _load()
        _declare(lib)
        _lib = lib
    return _lib


def _declare(lib):
    p = ctypes.c_void_p
    i32 = ctypes.c_int32
    d = ctypes.c_double
    entries = {
        "OrvSecurityPrices": [p, p, p, i32, p, p, p],
        "OrvSecurityYields": [p, p, p, i32, p, p],
        "OrvSecurityRisks": [p, p, p, i32, p, p],
        "OrvSecurityPrice": [p, p, d, p, p],
        "OrvSecurityYield": [p, p, d, p],
        "OrvSecurityRisk": [p, p, d, p],
        "OrvSettlementDate": [p, i32, i32, i32, p, i32, p],
    }
    for name, args in entries.items():
        f = getattr(lib, name)
        f.argtypes = args
        f.restype = ctypes.c_int


class Context(ctypes.Structure):
    """OrvContext: room the entries may use; each thread brings its own."""

    _fields_ = [("opaque", ctypes.c_longdouble * 32)]
