#!/usr/bin/env python3
"""Writes the hand-made seeds of fuzz/corpus/odpowiedz (run from anywhere)."""
import os, random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "odpowiedz")
FIX = 3  # request's address and function in front, correct CRC behind


def chunk(body, flags=FIX):
    return bytes([flags | (4 if len(body) > 255 else 0), len(body) & 0xFF]) + body


def regs(words):
    return bytes([2 * len(words)]) + b"".join(w.to_bytes(2, "big") for w in words)


def write(name, mode, chunks):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(bytes([mode]) + b"".join(chunks))


rnd = random.Random(1)
# Supply block lengths per family (GARNET 19, fire-protection families 32, others 1), LCD 18/19.
for fam, ps in ((0, 19), (1, 32), (2, 1), (3, 32), (4, 32), (5, 1)):
    for mut in (0, 1, 2):
        w0 = (mut << 12) | (fam << 8) | 0x17
        block = [w0] + [rnd.randrange(0, 3000) for _ in range(ps - 1)]
        lcd = [rnd.randrange(0, 3000) for _ in range(19)]
        ch = [chunk(regs([w0])), chunk(regs(block)), chunk(regs(block + lcd)), chunk(regs(block + lcd[:18]))]
        ch += [chunk(regs(block))] * 3
        write(f"podglad-{fam}-{mut}", 0, ch)
        # battery test acknowledged (0x42 echoes its code), then previews
        write(f"test-{fam}-{mut}", 4, [chunk(regs([w0])), chunk(bytes([128]))] + ch[1:])
        lcdblock = chunk(regs(lcd[:19 if fam in (1, 3, 4) or (fam == 0 and (w0 & 0xFF) >= 20) else 18]))
        rec = chunk(bytes([0, 0]) + bytes(rnd.randrange(256) for _ in range(64)))
        rec6 = chunk(bytes([0, 0]) + bytes(rnd.randrange(256) for _ in range(192)))
        write(f"historia-{fam}-{mut}", 1, [chunk(regs([w0])), lcdblock, rec6, rec, rec])
        write(f"wykresy-{fam}-{mut}", 2, [chunk(regs([w0])), lcdblock, rec6, rec, rec])
        hist = chunk(bytes(rnd.randrange(256) for _ in range(240)))
        write(f"historia-ps-{fam}-{mut}", 3, [chunk(regs([w0])), hist])
# noise: exception replies, wrong address, short frames
write("wyjatek", 0, [chunk(bytes([2]), 0) , chunk(b"\x01\x84\x02", 2), chunk(b"\x02\x04\x02\x01\x17", 2)])
write("krotkie", 1, [chunk(b"\x01"), chunk(b"", 0), chunk(b"\x01\x04", 0)])


# ---- workspace settings files: a header and supply records (227 bytes, check word), and
# the older 240-byte records.
def xmodem(data):
    crc = 0
    for b in data:
        crc ^= b << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x1021) if crc & 0x8000 else crc << 1
            crc &= 0xFFFF
    return crc


def put(r, off, val, n):
    r[off:off + n] = val.to_bytes(n, "little", signed=val < 0)


def text(r, off, cap, s):
    b = s.encode("cp1250")[:cap]
    r[off] = len(b)
    r[off + 1:off + 1 + len(b)] = b


def record(typ, name="", adres=1, tcp=None, port=0, group="", left=0):
    r = bytearray(227)
    r[0] = typ
    if typ & 0x80:
        put(r, 156, 137, 2)
        for off, v in ((158, 10), (162, 20), (166, 600), (170, 800)):
            put(r, off, v, 4)
    else:
        text(r, 1, 50, name)
        r[52] = adres
        put(r, 53, 1000, 4)
        r[57] = 1 if tcp else 0
        put(r, 58, 200, 4)
        r[66] = 3
        r[67] = port
        r[68] = 0 if tcp else 2
        put(r, 69, 115200 if tcp else 19200, 4)
        text(r, 73, 80, tcp or "")
        put(r, 154, 2101, 2)
        put(r, 156, 2023, 2)
        put(r, 158, left, 4)
        put(r, 162, 5, 4)
        put(r, 166, 300, 4)
        put(r, 170, 400, 4)
        r[175] = 1
        text(r, 184, 40, group)
    put(r, 225, xmodem(r[:225]), 2)
    return bytes(r)


UST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "plik_ustawien")
files = {
    "naglowek-i-zasilacze": record(0x82) + record(2, "Zasilacz A", 1, "127.0.0.1", group="Rozdzielnia")
    + record(2, "Zasilacz B", 2, "127.0.0.1", group="Rozdzielnia") + record(1, "Łódź COM", 5, None, 2)
    + record(2, "Inny", 7, "converter.local", group="Piętro 2", left=-30),
    "bez-naglowka": record(2, "Sam", 3, None, 255) + record(0, "Top", 4, "10.0.0.1"),
    "uszkodzony": record(0x82) + record(2, "X", 1, "127.0.0.1")[:-1] + b"\x00" + record(2, "Y", 2),
    "krotki": record(0x82) + record(2, "Z", 1)[:100],
}
old = bytearray(240)
old[0] = 0
old[1] = 4
old[2:6] = b"Stary"[:4]
old[52] = 9
files["stary-format"] = bytes(old) * 3
for n, b in files.items():
    with open(os.path.join(UST, n), "wb") as f:
        f.write(b)
