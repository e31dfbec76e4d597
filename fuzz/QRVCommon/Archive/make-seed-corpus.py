#!/usr/bin/env python3
"""Writes the archive fuzzer's seed corpus: small archives the extraction takes (a show-like tree
in gzip, bzip2 and plain ustar, GNU and pax headers) and hostile ones it must refuse whole (names
climbing out, absolute names, links, a FIFO)."""
import io
import os
import tarfile

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def member(name, data=b"", kind=tarfile.REGTYPE, link=""):
    info = tarfile.TarInfo(name)
    info.type = kind
    info.size = len(data) if kind == tarfile.REGTYPE else 0
    info.linkname = link
    info.mode = 0o755 if kind == tarfile.DIRTYPE else 0o644
    info.mtime = 1700000000
    return info, (io.BytesIO(data) if kind == tarfile.REGTYPE else None)


def write(name, members, mode="w:gz", fmt=tarfile.USTAR_FORMAT):
    buffer = io.BytesIO()
    with tarfile.open(fileobj=buffer, mode=mode, format=fmt) as archive:
        for info, data in members:
            archive.addfile(info, data)
    with open(os.path.join(CORPUS, name), "wb") as out:
        out.write(buffer.getvalue())


def main():
    os.makedirs(CORPUS, exist_ok=True)
    def show():
        return [member("Show", kind=tarfile.DIRTYPE), member("Show/Version.dat", b"10\n"),
                member("Show/Scenes", kind=tarfile.DIRTYPE),
                member("Show/Scenes/SurfaceScene001.dat", bytes(range(64)))]
    write("show.tar.gz", show())
    write("show.tar.bz2", show(), "w:bz2")
    write("show.tar", show(), "w")
    write("gnu-long-name.tar.gz", [member("Show/" + "n" * 120 + ".dat", b"x")], fmt=tarfile.GNU_FORMAT)
    write("pax.tar.gz", [member("Show/pax.dat", b"pax")], fmt=tarfile.PAX_FORMAT)
    write("parent.tar.gz", [member("../../escaped.dat", b"out")])
    write("absolute.tar.gz", [member("/tmp/escaped.dat", b"out")])
    write("symlink.tar.gz", [member("Show", kind=tarfile.DIRTYPE),
                             member("Show/up", kind=tarfile.SYMTYPE, link="../.."),
                             member("Show/up/escaped.dat", b"out")])
    write("hardlink.tar.gz", [member("Show/a.dat", b"a"),
                              member("Show/b.dat", kind=tarfile.LNKTYPE, link="/etc/passwd")])
    write("fifo.tar.gz", [member("Show/pipe", kind=tarfile.FIFOTYPE)])


if __name__ == "__main__":
    main()
