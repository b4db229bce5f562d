#!/usr/bin/env python3
"""Lists each function that a program's library defines outside the program's namespace.

A page's long work suspends the functions on the stack at its checkpoints, and the page names
a program's functions as those of its namespace (frame/web/web_page.cmake); a function defined
elsewhere would be left out, and a long run through it would fail. Reads the library's symbols
with nm: every function the program's code defines must lie in the namespace <program>; the
inline functions and template instances that it takes from the frame and the standard library
may lie in theirs. Usage: program_namespace.py NM LIBRARY PROGRAM; exits 1 naming each
function found outside."""

import re
import subprocess
import sys

TEXT = set("TtWwi")
WEAK = set("Ww")
# What the compiler itself defines for a file: the initialisers and finalisers of its static
# objects, those of the sanitizers' instrumentation, and on i386 the functions through which
# position-independent code finds its own address and the thunks of indirect jumps.
GENERATED = ("_GLOBAL__sub_I_", "_GLOBAL__sub_D_", "_GLOBAL__I_", "_GLOBAL__D_", "_sub_I_",
             "_sub_D_", "__cxx_global_var_init", "asan.", "ubsan.", "sancov.",
             "__x86.get_pc_thunk.", "__x86.indirect_thunk.", "__x86.return_thunk")
# Whose inline functions and template instances a program's library may carry.
LIBRARIES = {"std", "frame", "__gnu_cxx"}
# The frame's functions that a program's code instantiates for a body of its own and that are
# never on the stack when long work suspends: the stretches of a counting loop's passes, which
# reach no checkpoint (the loop around them does; frame/runtime/counting_stretches.hpp). The
# page leaves them as they are, so that the passes run uninstrumented.
NEVER_SUSPENDED = re.compile(r"\bframe::detail::runStretch<")


def outermost_scope(mangled):
    """The first component of a mangled C++ name ('std' for the standard library), or the
    name itself for a name of C."""
    if not mangled.startswith("_Z"):
        return mangled
    rest = mangled[2:]
    while rest.startswith("Z"):  # an entity local to a function: the function's scope
        rest = rest[1:]
    rest = rest.lstrip("L")
    if rest.startswith("N"):
        rest = rest[1:].lstrip("rVKRO")
    if rest.startswith("S") and not rest.startswith("S_"):
        return "std"
    length = re.match(r"\d+", rest)
    if not length:
        return ""  # an operator or special name at the top level
    digits = length.group()
    return rest[len(digits):len(digits) + int(digits)]


def symbols(nm, library, demangle):
    args = [nm, "--defined-only", "--no-sort"] + (["-C"] if demangle else []) + [library]
    lines = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    for line in lines.splitlines():
        fields = line.split(" ", 2)
        if len(fields) == 3 and len(fields[1]) == 1:
            yield fields[1], fields[2]


def outside(kind, mangled, readable, program):
    if kind not in TEXT or mangled.startswith(GENERATED) or NEVER_SUSPENDED.search(readable):
        return False
    scope = outermost_scope(mangled)
    return scope != program and not (kind in WEAK and scope in LIBRARIES)


def main():
    nm, library, program = sys.argv[1:4]
    found = [
        readable
        for (kind, mangled), (_, readable) in zip(
            symbols(nm, library, False), symbols(nm, library, True))
        if outside(kind, mangled, readable, program)
    ]
    for name in found:
        print(f"{program}: defined outside the namespace {program}: {name}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
