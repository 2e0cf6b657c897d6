#!/usr/bin/env python3
"""quorvi's loaders against the Khronos registry, read here on its own.

quorvi compiles in a table derived from gl.xml. This test reads gl.xml
itself, with nothing of quorvi's, works out which entry points a loader must
declare, and holds quorvi.h (quorvi_es.h) against that, for quorvi's own
table and for --registry gl.xml alike:

  gl-extensions   every extension block of Debian's GL/glext.h that lacks
                  commands the registry requires for it (empty blocks, whose
                  functions the header keeps in a version block, and partial
                  ones), and every one that the registry's requirements for
                  another API would fill wrongly, each wanted alone with -e;
  gl-core         --profile core at every --gl-version from 3.2 to 4.6;
  gles-extensions the same as gl-extensions for GLES3/gl32.h with
                  GLES2/gl2ext.h and the registry's gles2 API.

Usage: registry_agreement_test.py QUORVI CASE [WORK_DIR]
Exit status: 0 when every loader agrees, 1 when one does not (each
difference printed: the case, and the missing and extra names), 77 when an
input is not installed (the file and its Debian package are printed).
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SKIPPED = 77

REGISTRY = ("/usr/share/khronos-api/gl.xml", "khronos-api")
GLEXT = ("/usr/include/GL/glext.h", "libgl-dev")
GL = ("/usr/include/GL/gl.h", "libgl-dev")
GLES_CORE = ("/usr/include/GLES3/gl32.h", "libgles-dev")
GLES_EXT = ("/usr/include/GLES2/gl2ext.h", "libgles-dev")

CORE_VERSIONS = ["3.2", "3.3", "4.0", "4.1", "4.2", "4.3", "4.4", "4.5", "4.6"]


# ---- the registry ----

def extension_commands(registry, api):
    """Each extension of the API (gl: supported holds gl or glcore; gles2)
    and the commands its <require> elements for that API (or for every API)
    list, under any profile."""
    wanted_support = {"gl", "glcore"} if api == "gl" else {"gles2"}
    commands = {}
    for extension in registry.iter("extension"):
        if not wanted_support & set(extension.get("supported", "").split("|")):
            continue
        names = set()
        for require in extension.findall("require"):
            if require.get("api") in (None, api):
                names.update(command.get("name") for command in require.findall("command"))
        commands[extension.get("name")] = names
    return commands


def version_number(text):
    major, minor = text.split(".")
    return (int(major), int(minor))


def core_commands(registry, version):
    """The commands of the GL core profile of that version: the features
    GL_VERSION_1_0 up to it in order, each adding what it requires for every
    profile or the core one and dropping what it removes from the core one."""
    features = [feature for feature in registry.iter("feature") if feature.get("api") == "gl"]
    features.sort(key=lambda feature: version_number(feature.get("number")))
    names = set()
    for feature in features:
        if version_number(feature.get("number")) > version_number(version):
            break
        for element in feature:
            if element.get("api") not in (None, "gl"):
                continue
            listed = {command.get("name") for command in element.findall("command")}
            if element.tag == "require" and element.get("profile") in (None, "core"):
                names |= listed
            elif element.tag == "remove" and element.get("profile") == "core":
                names -= listed
    return names


# ---- the headers ----

# A block: "#ifndef NAME" and "#define NAME 1" up to "#endif /* NAME */".
BLOCK = re.compile(r"^#ifndef (GL_\w+)\n#define \1 1\n(.*?)^#endif /\* \1 \*/", re.M | re.S)
# A prototype statement (GLAPI in GL headers, GL_APICALL in GL ES ones): the
# name is the first gl... identifier before a "(".
PROTOTYPE = re.compile(r"^(?:GLAPI|GL_APICALL)\b[^;#]*?\b(gl[A-Za-z0-9_]+)\s*\([^;]*;", re.M)
TYPEDEF = re.compile(r"^typedef\b[^;#]*?\(\s*(?:APIENTRYP|GL_APIENTRYP)\s+(PFN[A-Z0-9_]+PROC)\s*\)", re.M)


class Headers:
    """Headers read as one: each block's prototypes, and the entry points
    they type (a prototype and its PFN<NAME>PROC typedef, anywhere)."""

    def __init__(self, paths):
        self.blocks = {}
        prototypes = set()
        typedefs = set()
        for path in paths:
            with open(path, encoding="utf-8") as file:
                text = file.read()
            for block in BLOCK.finditer(text):
                self.blocks.setdefault(block.group(1), set()).update(PROTOTYPE.findall(block.group(2)))
            prototypes.update(PROTOTYPE.findall(text))
            typedefs.update(TYPEDEF.findall(text))
        self.typed = {name for name in prototypes if "PFN" + name.upper() + "PROC" in typedefs}

    def own_entries(self, block):
        return self.blocks[block] & self.typed


def functions_declared_in(path):
    """Every function gl.h declares: the name before the first "(" of each
    GLAPI statement, whatever condition it stands under."""
    with open(path, encoding="utf-8") as file:
        return set(PROTOTYPE.findall(file.read()))


# ---- quorvi ----

# The loader's header gives each entry point a pointer of the loader's prefix
# and a macro of the entry point's name for it:
#   extern void (APIENTRY *quorvi_glGenBuffers)(GLsizei n, GLuint *buffers);
#   #define glGenBuffers quorvi_glGenBuffers
# Both are read, so that a pointer without its macro (code calling glFoo would
# reach the GL library) or a macro without its pointer (code would not link)
# shows as a difference rather than passing unseen.
POINTER = re.compile(r"^extern\b[^;#]*?\(\s*(?:APIENTRY|GL_APIENTRY)\s*\*\s*(\w+)\s*\)\s*\(", re.M)
MACRO = re.compile(r"^#define (gl[A-Za-z0-9_]+) (\w+)\s*$", re.M)


def entry_points(text, prefix):
    """The entry points a loader's header declares (a list, each as often as
    its macro appears) and the names whose pointer and macro do not pair."""
    pointers = POINTER.findall(text)
    macros = MACRO.findall(text)
    declared = [name for name, target in macros if target == prefix + name and target in pointers]
    unpaired = sorted({name for name, target in macros if target != prefix + name or target not in pointers} |
                      {pointer for pointer in pointers if (pointer[len(prefix):], pointer) not in macros})
    return declared, unpaired


def compare(title, loader, expected):
    """1 when the loader declares exactly the expected names, each once, as a
    pointer and its macro; 0 and the differences printed otherwise."""
    if loader is None:
        print("FAILED %s: no loader" % title)
        return 0
    declared, unpaired = loader
    names = set(declared)
    twice = sorted({name for name in declared if declared.count(name) > 1})
    missing = sorted(expected - names)
    extra = sorted(names - expected)
    if not (twice or missing or extra or unpaired):
        return 1
    print("FAILED %s (%d expected, %d declared)" % (title, len(expected), len(declared)))
    for label, listed in (("missing", missing), ("extra", extra), ("declared more than once", twice),
                          ("pointer and macro not paired", unpaired)):
        if listed:
            print("  %s: %s" % (label, " ".join(listed)))
    return 0


class Loaders:
    """quorvi's runs, each made twice: with its built-in table and with
    --registry gl.xml, which must come to the same. Counts the loaders made
    and those that declared exactly what was due."""

    SOURCES = (("built-in table", []), ("--registry", ["--registry", REGISTRY[0]]))

    def __init__(self, quorvi, work, header_name, prefix):
        self.quorvi, self.work, self.header_name, self.prefix = quorvi, work, header_name, prefix
        self.made = self.agreed = 0

    def check(self, title, arguments, due):
        for source, options in self.SOURCES:
            self.made += 1
            out = os.path.join(self.work, "loader-%d" % self.made)
            declared = self.declared(arguments + options + ["-o", out], out)
            self.agreed += compare("%s (%s)" % (title, source), declared, due)

    def declared(self, arguments, out):
        """What entry_points reads from the header of the loader quorvi
        writes, or None and the reason printed."""
        run = subprocess.run([self.quorvi] + arguments, capture_output=True, text=True)
        if run.returncode != 0:
            print("  quorvi %s: exit status %d\n%s" % (" ".join(arguments), run.returncode, run.stderr))
            return None
        with open(os.path.join(out, self.header_name), encoding="utf-8") as file:
            return entry_points(file.read(), self.prefix)

    def status(self, what):
        print("%d of %d %s agree with the registry" % (self.agreed, self.made, what))
        return 0 if self.agreed == self.made else 1


def every_listed_command(registry):
    """Each extension and the commands of all its <require> elements, for
    whichever API."""
    return {extension.get("name"): {command.get("name") for command in extension.iter("command")}
            for extension in registry.iter("extension")}


def extension_cases(headers, registry_commands, listed_commands):
    """The header's extension blocks for which the registry says more than
    the block: those that lack a command the registry requires for them in
    this API, and those whose requirements for another API would add one.
    Each with the entry points its loader is due: the block's own ones and
    the registry's for this API, as far as the headers type them."""
    incomplete, other_api = {}, {}
    for block, listed in sorted(listed_commands.items()):
        if block not in headers.blocks:
            continue
        own = headers.own_entries(block)
        given = registry_commands.get(block, set()) & headers.typed
        if given - own:
            incomplete[block] = own | given
        elif (listed & headers.typed) - own:
            other_api[block] = own | given
    return incomplete, other_api


def check_extensions(quorvi, command, header_paths, skip, registry, api, work, header_name, prefix):
    headers = Headers(header_paths)
    incomplete, other_api = extension_cases(headers, extension_commands(registry, api),
                                            every_listed_command(registry))
    print("%d extension blocks of %s lack commands the registry gives them for %s; in %d more, the commands "
          "the registry lists for another API would add some" % (len(incomplete), header_paths[-1], api,
                                                                 len(other_api)))
    if not incomplete:
        print("FAILED: no incomplete block at all: the header reader or the registry reader is broken")
        return 1
    skip_options = []
    for path in skip:
        skip_options += ["--skip-declared-in", path]
    declared_elsewhere = set().union(*(functions_declared_in(path) for path in skip))
    loaders = Loaders(quorvi, work, header_name, prefix)
    for block, due in sorted(dict(incomplete, **other_api).items()):
        loaders.check("-e " + block, [command] + header_paths + skip_options + ["-e", block],
                      due - declared_elsewhere)
    return loaders.status("extension loaders")


def check_core(quorvi, registry, work):
    headers = Headers([GLEXT[0]])
    declared_elsewhere = functions_declared_in(GL[0])
    loaders = Loaders(quorvi, work, "quorvi.h", "quorvi_")
    for version in CORE_VERSIONS:
        due = core_commands(registry, version) & headers.typed
        loaders.check("--profile core --gl-version " + version,
                      ["gl", GLEXT[0], "--skip-declared-in", GL[0], "--profile", "core", "--gl-version", version],
                      due - declared_elsewhere)
    return loaders.status("core profile loaders")


def missing_inputs(inputs):
    missing = [(path, package) for path, package in inputs if not os.path.isfile(path)]
    for path, package in missing:
        print("SKIPPED: %s is not installed (Debian package %s)" % (path, package))
    return missing


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[2] not in ("gl-extensions", "gl-core", "gles-extensions"):
        print(__doc__)
        return 2
    quorvi, case = sys.argv[1], sys.argv[2]
    gles = case == "gles-extensions"
    if missing_inputs([REGISTRY] + ([GLES_CORE, GLES_EXT] if gles else [GLEXT, GL])):
        return SKIPPED
    registry = ElementTree.parse(REGISTRY[0]).getroot()
    with tempfile.TemporaryDirectory(dir=sys.argv[3] if len(sys.argv) == 4 else None) as work:
        if case == "gl-core":
            return check_core(quorvi, registry, work)
        if gles:
            return check_extensions(quorvi, "gles", [GLES_CORE[0], GLES_EXT[0]], [], registry, "gles2", work,
                                    "quorvi_es.h", "quorvi_es_")
        return check_extensions(quorvi, "gl", [GLEXT[0]], [GL[0]], registry, "gl", work, "quorvi.h", "quorvi_")


if __name__ == "__main__":
    sys.exit(main())
