#!/usr/bin/env python3
"""Reference report sequences in the CTAPHID layout, written from the FIDO
Client to Authenticator Protocol 2.1, section 11.2.4 (message and packet
structure), independently of the library's transport.

    INIT packet: CID (4) | CMD (1, bit 7 set) | BCNTH | BCNTL | DATA (57)
    CONT packet: CID (4) | SEQ (1, 0..0x7f)   | DATA (59)

Every packet is 64 bytes; unused bytes are zero. Largest payload:
57 + 128 * 59 = 7609 bytes.

Run once from this folder:  python3 make_ctaphid_frames.py > ctaphid_frames.txt
Each case line is "case <command hex> <cid hex> <payload length>"; the
payload is b"\\x00" followed by bytes (7 * i + 3) mod 256 (i = 0, 1, ...), so
it starts with the zero byte the host puts in front of every device message;
the reports follow, one hex line each.
"""

CID = bytes([0x5A, 0x01, 0xC3, 0x7E])
CMD_MSG = 0x80 | 0x03
PACKET = 64
INIT_DATA = PACKET - 7
CONT_DATA = PACKET - 5


def payload(length):
    body = bytes((7 * i + 3) % 256 for i in range(length - 1))
    return b"\x00" + body


def frame(cid, cmd, data):
    assert len(data) <= INIT_DATA + 128 * CONT_DATA
    packets = []
    first = data[:INIT_DATA]
    packets.append(cid + bytes([cmd, len(data) >> 8, len(data) & 0xFF]) + first)
    rest = data[INIT_DATA:]
    seq = 0
    while rest:
        packets.append(cid + bytes([seq]) + rest[:CONT_DATA])
        rest = rest[CONT_DATA:]
        seq += 1
    assert seq <= 128
    return [p + bytes(PACKET - len(p)) for p in packets]


# 56 data bytes + the leading zero fill the INIT packet; 57 + 1 need one
# continuation; 7433 is the largest device message (8 header bytes, 7424
# data bytes and the leading zero); 7609 is the framing's maximum.
for length in (57, 58, 7433, 7609):
    packets = frame(CID, CMD_MSG, payload(length))
    print("case %02x %s %d" % (CMD_MSG, CID.hex(), length))
    for p in packets:
        print(p.hex())
