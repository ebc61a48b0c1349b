"""The two forms of a skeleton file. Both hold the same tree of records, lists, texts and numbers."""

import json

MAGIC = b"FSKL"
# Numbers are kept to four decimals in both forms, so that they give the very same poses.
UNITS = 10_000


def to_json(document):
    return json.dumps(_rounded(document), indent=1).encode()


def to_binary(document):
    """The magic, a table of texts, then the tree's values in order, without their keys."""
    texts = {}
    body = _encoded(document, texts)
    table = b"".join(_varint(len(text.encode())) + text.encode() for text in texts)
    return MAGIC + _varint(len(texts)) + table + body


def _rounded(value):
    if isinstance(value, dict):
        return {key: _rounded(item) for key, item in value.items()}
    if isinstance(value, list):
        return [_rounded(item) for item in value]
    return value if isinstance(value, str) else round(value * UNITS) / UNITS


def _encoded(value, texts):
    if isinstance(value, dict):
        return b"".join(_encoded(item, texts) for item in value.values())
    if isinstance(value, list):
        return _varint(len(value)) + b"".join(_encoded(item, texts) for item in value)
    if isinstance(value, str):
        return _varint(texts.setdefault(value, len(texts)))
    units = round(value * UNITS)
    return _varint(2 * units if units >= 0 else -2 * units - 1)


def _varint(number):
    data = bytearray()
    while number >= 0x80:
        data.append(number & 0x7F | 0x80)
        number >>= 7
    return bytes(data + bytes([number]))
