#!/usr/bin/env python3
"""Writes the bundled example: a ZMT CUP log of a few hundred contacts
(zmt-cup-demo.adi) and the club's call-history file
(Plugins/ZMT_CallHistory.txt). The same seed gives the same bytes, so the
files can be made again at any time:

    python3 examples/make_demo_log.py

All call signs use the QQ prefix, which no country holds.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OWN_CALL, OWN_ZONE, OWN_REGION, OWN_MEMBER = "QQ3ZZ", 29, "MA", "101"


class Lcg:
    """A small generator of our own, so every Python gives the same log."""

    def __init__(self, seed):
        self.state = seed

    def next(self, n):
        self.state = (self.state * 1103515245 + 12345) % 2**31
        return (self.state >> 8) % n

    def pick(self, weighted):
        total = sum(w for _, w in weighted)
        r = self.next(total)
        for value, weight in weighted:
            if r < weight:
                return value
            r -= weight
        raise AssertionError


LETTERS = "ABCDEFGHIJKLMNOPRSTUVWXYZ"
# (band, lowest kHz, highest kHz) for CW; SSB sits higher in each band.
BANDS = [("160m", 1810, 1990), ("80m", 3510, 3790), ("40m", 7005, 7190),
         ("20m", 14005, 14340), ("15m", 21005, 21440), ("10m", 28005, 28600)]
REGIONS = [("MA", 4), ("MO", 3), ("SP", 3), ("LO", 2), ("NN", 2), ("SV", 1),
           ("TA", 1), ("KD", 1)]
ZONES = [(29, 5), (30, 3), (31, 2), (20, 2), (28, 2), (19, 1), (32, 1),
         (35, 1), (17, 1), (18, 1), (33, 1)]


def make_members(rng):
    # Members have five-character calls and others six, so no call is the
    # beginning of a member's call in the history file.
    members = {}
    while len(members) < 40:
        call = "QQ%d%s%s" % (rng.next(10), LETTERS[rng.next(25)],
                             LETTERS[rng.next(25)])
        members.setdefault(call, str(102 + len(members)))
    return members


def make_others(rng):
    others = {}
    while len(others) < 160:
        call = "QQ%d%s%s%s" % (rng.next(10), LETTERS[rng.next(25)],
                               LETTERS[rng.next(25)], LETTERS[rng.next(25)])
        others.setdefault(call, (rng.pick(ZONES), rng.pick(REGIONS)))
    return others


def field(name, value):
    return "<%s:%d>%s" % (name, len(value.encode()), value)


def main():
    rng = Lcg(20261206)
    members = make_members(rng)
    others = make_others(rng)
    member_zone = {c: rng.pick(ZONES) for c in members}
    member_region = {c: rng.pick(REGIONS) for c in members}
    member_calls, other_calls = sorted(members), sorted(others)

    records = []
    minute = 9 * 60
    for _ in range(320):
        minute += 1 + rng.next(3)
        band, low, high = BANDS[rng.next(len(BANDS))]
        mode = rng.pick([("CW", 45), ("SSB", 40), ("PSK63", 8), ("RTTY", 4),
                         ("FT8", 3)])
        span = (high - low) // 2
        khz = low + rng.next(span) + (span if mode == "SSB" else 0)
        if rng.next(4) == 0:
            call = member_calls[rng.next(len(member_calls))]
            zone, region, exch = member_zone[call], member_region[call], members[call]
        else:
            call = other_calls[rng.next(len(other_calls))]
            zone, region = others[call]
            exch = "%02d" % zone
        if rng.next(50) == 0:
            exch = ""  # the operator missed the exchange
        rst = "59" if mode == "SSB" else "599"
        fields = [field("CALL", call), field("QSO_DATE", "20261206"),
                  field("TIME_ON", "%02d%02d" % (minute // 60, minute % 60)),
                  field("BAND", band), field("FREQ", "%d.%03d" % divmod(khz, 1000))]
        if mode == "PSK63":
            fields += [field("MODE", "PSK"), field("SUBMODE", "PSK63")]
        else:
            fields.append(field("MODE", mode))
        fields += [field("RST_SENT", rst), field("RST_RCVD", rst),
                   field("STX_STRING", OWN_MEMBER), field("SRX_STRING", exch),
                   field("ITUZ", str(zone)), field("STATE", region),
                   field("STATION_CALLSIGN", OWN_CALL),
                   field("MY_ITU_ZONE", str(OWN_ZONE)),
                   field("MY_STATE", OWN_REGION)]
        records.append(" ".join(fields) + " <EOR>\n")
    # The logger handed one contact over twice.
    records.insert(100, records[99])

    header = ("ZMT CUP example log, made by make_demo_log.py\n"
              + field("ADIF_VER", "3.1.4") + "\n"
              + field("PROGRAMID", "make_demo_log") + "\n<EOH>\n\n")
    with open(os.path.join(HERE, "zmt-cup-demo.adi"), "w", newline="\n") as out:
        out.write(header + "".join(records))
    os.makedirs(os.path.join(HERE, "Plugins"), exist_ok=True)
    with open(os.path.join(HERE, "Plugins", "ZMT_CallHistory.txt"), "w",
              newline="\r\n") as out:
        out.write("%s,%s\n" % (OWN_CALL, OWN_MEMBER))
        for call in member_calls:
            out.write("%s,%s\n" % (call, members[call]))


if __name__ == "__main__":
    main()
