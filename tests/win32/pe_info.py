#!/usr/bin/python3
"""Prints what Windows reads from an .exe before running it: the file details
Explorer lists (the version resource), the sizes of its icon, the application
manifest, and the lowest Windows its header allows.

    pe_info.py EXE
"""
import sys

import pefile

RT_ICON_GROUP = pefile.RESOURCE_TYPE["RT_GROUP_ICON"]
RT_MANIFEST = pefile.RESOURCE_TYPE["RT_MANIFEST"]


def resource_data(pe, kind):
    """The data of each resource of `kind`, in the order stored."""
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != kind:
            continue
        for name in entry.directory.entries:
            for language in name.directory.entries:
                data = language.data.struct
                yield pe.get_data(data.OffsetToData, data.Size)


def icon_sizes(group):
    """The pixel sizes in an icon group (GRPICONDIR), 0 standing for 256."""
    count = int.from_bytes(group[4:6], "little")
    return [group[6 + 14 * i] or 256 for i in range(count)]


def main(path):
    pe = pefile.PE(path)
    fixed = pe.VS_FIXEDFILEINFO[0]
    version = lambda ms, ls: f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
    print(f"fixed file version: {version(fixed.FileVersionMS, fixed.FileVersionLS)}")
    print(f"fixed product version: {version(fixed.ProductVersionMS, fixed.ProductVersionLS)}")
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                for key, value in table.entries.items():
                    print(f"{key.decode()}: {value.decode()}")
    for group in resource_data(pe, RT_ICON_GROUP):
        print("icon sizes:", " ".join(str(size) for size in sorted(icon_sizes(group))))
    header = pe.OPTIONAL_HEADER
    print(f"subsystem version: {header.MajorSubsystemVersion}.{header.MinorSubsystemVersion}")
    print(f"operating system version: {header.MajorOperatingSystemVersion}.{header.MinorOperatingSystemVersion}")
    for manifest in resource_data(pe, RT_MANIFEST):
        print("manifest:", " ".join(manifest.decode("utf-8").split()))


if __name__ == "__main__":
    main(sys.argv[1])
