"""Damaged assets and data files, and a data folder that takes nothing more. The game goes on or says why it stops,
and the save is as it was."""

import os
import random
import re
import resource
import signal
import struct
import subprocess
import zlib
from functools import cache, partial

from soaking.trial import DONE, FATAL, ROOT, UNMET, Fault, Trial

WIN = "stage test-course\npress right\nuntil result won\n"
ENDS = (DONE, UNMET, FATAL)  # a damaged game need not get where the script is going
ASSETS = ROOT / "assets"
SAMPLES = """configs/*.json maps/1-3.tmx maps/tiles_1.tsx background/background_1_1_* fonts/*.fnt fonts/*.png
    fonts/*.ttf images/common.* images/1x/common.* images/1x/ingame.* images/1x/tiles_1.* images/bg_start.jpg
    languages/*.xml languages/values-en/*
    anims/*.atlas anims/ingame/* anims/objects/Brick.skel anims/enemies/mumpet.skel anims/players/fendrel1_small.skel
    sound/*.mp3"""


def _swap_types(content):
    content = re.sub(rb'(?<=[:\[,])( *)-?[\d.]+|(?<=:)( *)"[^"]*"', _other_json_value, content)
    return re.sub(rb'(?<==")[-\d.]+(?=")|(?<=>)[-\d.,{}]+(?=<)', b"many", content)


def _other_json_value(found):
    return b'"many"' if found[1] is not None else b"[7]"


def _scramble(content):
    dice, damaged = random.Random(len(content)), bytearray(content)
    for _ in range(20):
        damaged[dice.randrange(len(damaged))] = dice.randrange(256)
    return bytes(damaged)


def _claim_more(picture):
    """The picture's header says that it is far larger than its file: an interlaced 8192 x 8192 PNG, or a JPEG of
    65500 x 65500."""
    if picture.startswith(b"\x89PNG"):
        header = picture[12:16] + struct.pack(">II", 8192, 8192) + picture[24:28] + b"\x01"
        return picture[:12] + header + struct.pack(">I", zlib.crc32(header)) + picture[33:]
    at = 2
    while picture[at + 1] not in b"\xc0\xc1\xc2\xc3\xc5\xc6\xc7\xc9\xca\xcb\xcd\xce\xcf":
        at += 2 + struct.unpack(">H", picture[at + 2 : at + 4])[0]
    return picture[: at + 5] + struct.pack(">HH", 65500, 65500) + picture[at + 9 :]


def _many_scans(picture):
    """In place of a JPEG, a grey progressive one of 4096 x 4096 pixels in 430 KB with 10,000 scans, each of which a
    decoder takes over the whole picture: after the scan of the DC coefficients, each says in 30 bytes that the rest of
    every block is empty, in 16 runs of 16,384 blocks."""

    def segment(marker, data):
        return b"\xff" + bytes([marker]) + struct.pack(">H", len(data) + 2) + data

    only_code = bytes([1] + [0] * 15)  # a Huffman table whose one code is a single 0
    tables = (
        segment(0xDB, b"\0" + b"\1" * 64)
        + segment(0xC4, b"\x00" + only_code + b"\x00")  # no difference in the DC coefficient
        + segment(0xC4, b"\x10" + only_code + b"\xe0")  # a run of 16,384 empty blocks and 14 bits more
    )
    frame = segment(0xC2, b"\x08" + struct.pack(">HH", 4096, 4096) + b"\x01\x01\x11\x00")
    dc = segment(0xDA, b"\x01\x01\x00\x00\x00\x00") + bytes(512 * 512 // 8)
    empty = segment(0xDA, b"\x01\x01\x00\x01\x3f\x00") + bytes(16 * 15 // 8)
    return b"\xff\xd8" + tables + frame + dc + empty * 9_999 + b"\xff\xd9"


HARMS = {
    "missing": lambda content: None,
    "empty": lambda content: b"",
    "truncated": lambda content: content[: len(content) // 2],
    "wrong types": _swap_types,
    "scrambled": _scramble,
}


def _replace(path, content):
    path.unlink(missing_ok=True)
    if content is not None:
        path.write_bytes(content)


def _expect_save(game, before):
    if (after := game.read_save()) != before:
        raise Fault(f"the save was {before} and is {after}")


def _tour(game):
    """The menus and a stage, drawn, with nothing earned or spent on the way: the stage on a small screen, which takes
    the sheets drawn at one texel to a pixel, and the menus on a fine one, which takes the others."""
    shot = f"shot {game.data}/frame.png"
    game.play(f"stage 1-3\npress right\nwait 200\n{shot}", "--size", "320x180", may_end=ENDS)
    menus = f"until ready true\ntap 640 200\nwait 200\n{shot}\ntap btnShop\nwait 30\n{shot}"
    game.play(menus, "--size", "1920x1080", may_end=ENDS)


def _prepare_save(game):
    game.play(WIN + "wait 300\ntap btnNext\nwait 200\nstage test-course")
    game.play("until ready true\ntap 640 200\nwait 200")  # takes the day's reward
    return game.read_save()


def damage_asset(path, harm, game):
    before = _prepare_save(game)
    installed, content = game.assets / path.relative_to(ASSETS), path.read_bytes()
    _replace(installed, harm(content))
    _tour(game)
    _replace(installed, content)
    _expect_save(game, before)


def damage_settings(name, harm, game):
    before = _prepare_save(game)
    path = game.data / name
    _replace(path, harm(path.read_bytes() if path.exists() else b'{"show_banner": 1, "name": "text"}'))
    _expect_save(game, before)


def damage_save(harm, game):
    _prepare_save(game)
    save = game.data / "data.db"
    damaged = harm(save.read_bytes())
    save.write_bytes(damaged)
    game.play(WIN + "expect stars 111")
    if damaged and not any(path.read_bytes() == damaged for path in game.data.iterdir()):
        raise Fault("the damaged save was not kept")


# Run by sh with the data folder as $0 and the game as its arguments, in a mount namespace of its own. A full folder
# is a small file system filled to the brim; what the game left in it is copied back once it has ended.
READ_ONLY = 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"'
FULL = """keep=$(mktemp -d) && cp -a "$0"/. "$keep" && mount -t tmpfs -o size=1m tmpfs "$0" && cp -a "$keep"/. "$0" || exit 9
    dd if=/dev/zero of="$0/.filler" bs=4k 2>/dev/null
    "$@"; status=$?
    rm "$0/.filler" && rm -r "$keep"/* && cp -a "$0"/. "$keep" && umount "$0" && cp -a "$keep"/. "$0" && rm -r "$keep"
    exit $status"""


@cache
def _can_mount():
    """Only root can make a folder read-only for itself, or give it a file system of its own."""
    probe = ["unshare", "--mount", "sh", "-c", "mount -t tmpfs tmpfs /mnt"]
    return os.geteuid() == 0 and subprocess.run(probe, capture_output=True).returncode == 0


def _forbid_writing():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))


def refuse_writes(folder, game):
    """A stage won in a full or read-only data folder, or where that cannot be made, with writing forbidden."""
    before = _prepare_save(game)
    replay = (ROOT / "tests/replays/1-3.play").read_text().split("until")[0]
    script, may_end = replay + "until result won\nwait 300", (DONE, FATAL)
    if _can_mount():
        game.play(script, may_end=may_end, wrapper=["unshare", "--mount", "sh", "-c", folder, game.data])
    else:
        game.play(script, may_end=may_end, preexec_fn=_forbid_writing)
    _expect_save(game, before)


def trials():
    yield Trial("a full data folder", partial(refuse_writes, FULL))
    yield Trial("a read-only data folder", partial(refuse_writes, READ_ONLY))
    for name in ("empty", "truncated", "scrambled"):
        yield Trial(f"data.db {name}", partial(damage_save, HARMS[name]))
    for name, harm in HARMS.items():
        for file in ("settings.xml", "remote_config.json"):
            yield Trial(f"{file} {name}", partial(damage_settings, file, harm))
        for pattern in SAMPLES.split():
            for path in sorted(ASSETS.glob(pattern)):
                yield Trial(f"{path.relative_to(ASSETS)} {name}", partial(damage_asset, path, harm))
    for pattern in SAMPLES.split():
        for path in sorted(ASSETS.glob(pattern)):
            if path.suffix in (".png", ".jpg"):
                yield Trial(f"{path.relative_to(ASSETS)} claiming more", partial(damage_asset, path, _claim_more))
            if path.suffix == ".jpg":
                yield Trial(f"{path.relative_to(ASSETS)} of many scans", partial(damage_asset, path, _many_scans))
