#!/usr/bin/env python3
"""Checks the linked launcher against the layout built executables rely on,
and writes it as the C++ array LauncherImage.

    check_launcher.py LAUNCHER.EXE OUTPUT.cpp

The launcher must be 9216 bytes, and its one RT_ICON resource must be the
744-byte image of a 32 x 32, 16-colour icon at offset 8372 with two zero
bytes before it: the environment copies a chosen icon file's bytes 20 to 765
over 8370 to 9115. Anything else fails the build.
"""
import struct
import sys

LAUNCHER_SIZE = 9216
ICON_OFFSET = 8372
ICON_SIZE = 744
RT_ICON = 3


def fail(message):
    sys.exit("check_launcher: " + message)


def sections(image):
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        fail("no PE header")
    count = struct.unpack_from("<H", image, pe + 6)[0]
    optional_size = struct.unpack_from("<H", image, pe + 20)[0]
    optional = pe + 24
    resource_rva = struct.unpack_from("<I", image, optional + 96 + 2 * 8)[0]
    table = optional + optional_size
    found = []
    for i in range(count):
        _, virtual_size, rva, raw_size, raw_offset = struct.unpack_from(
            "<8sIIII", image, table + 40 * i)
        found.append((rva, max(virtual_size, raw_size), raw_offset))
    return resource_rva, found


def file_offset(rva, found):
    for start, size, raw in found:
        if start <= rva < start + size:
            return raw + rva - start
    fail("address %#x lies in no section" % rva)


def icon_resources(image, resource_rva, found):
    """(file offset, size) of every RT_ICON resource."""
    base = file_offset(resource_rva, found)

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", image, base + directory + 12)
        for i in range(named + numbered):
            yield struct.unpack_from("<II", image, base + directory + 16 + 8 * i)

    def leaves(directory):
        for _, target in entries(directory):
            if target & 0x80000000:
                yield from leaves(target & 0x7FFFFFFF)
            else:
                rva, size = struct.unpack_from("<II", image, base + target)
                yield file_offset(rva, found), size

    for type_id, target in entries(0):
        if type_id == RT_ICON and target & 0x80000000:
            yield from leaves(target & 0x7FFFFFFF)


def check(image):
    if len(image) != LAUNCHER_SIZE:
        fail("the launcher is %d bytes, not %d" % (len(image), LAUNCHER_SIZE))
    resource_rva, found = sections(image)
    icons = list(icon_resources(image, resource_rva, found))
    if icons != [(ICON_OFFSET, ICON_SIZE)]:
        fail("its icon images are %s, not one of %d bytes at %d" % (icons, ICON_SIZE, ICON_OFFSET))
    if image[ICON_OFFSET - 2:ICON_OFFSET] != b"\0\0":
        fail("the two bytes before the icon image are not zero")
    header = struct.unpack_from("<IiiHH", image, ICON_OFFSET)
    if header != (40, 32, 64, 1, 4):
        fail("the icon image is not 32 x 32 with 4 bits per pixel")


def main():
    source, output = sys.argv[1:3]
    with open(source, "rb") as f:
        image = f.read()
    check(image)
    rows = ",\n".join("    " + ", ".join("%d" % b for b in image[i:i + 24])
                      for i in range(0, len(image), 24))
    with open(output, "w") as f:
        f.write("// Written by check_launcher.py from the linked launcher.\n"
                "#include \"win32/launcher/LauncherImage.h\"\n\n"
                "namespace kv {\n\n"
                "extern const unsigned char LauncherImage[LauncherSize] = {\n"
                + rows + "\n};\n\n}  // namespace kv\n")


if __name__ == "__main__":
    main()
