#!/usr/bin/env python3
"""Prints the working folder a shell link (.lnk) names, empty when none.
   lnk_working_dir.py FILE.lnk"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, IS_UNICODE = 1, 2, 4, 8, 0x10, 0x80

data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C  # after the header
if flags & HAS_ID_LIST:
    at += 2 + struct.unpack_from("<H", data, at)[0]
if flags & HAS_LINK_INFO:
    at += struct.unpack_from("<I", data, at)[0]
# The strings follow in a fixed order; the working folder is the third.
for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR):
    if not flags & flag:
        continue
    count = struct.unpack_from("<H", data, at)[0]
    at += 2
    size = count * 2 if flags & IS_UNICODE else count
    text = data[at:at + size].decode("utf-16-le" if flags & IS_UNICODE else "latin-1").rstrip("\0")
    at += size
    if flag == HAS_WORKING_DIR:
        print(text)
