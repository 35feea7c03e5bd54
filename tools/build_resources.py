#!/usr/bin/env python3
"""Builds the resource folder from assets/.

- localization/*.csv, one file for each feature, become the one table localization/data.csv.
- NAME.cipher.EXT is enciphered into NAME.txt.
- The fonts are trimmed copies of the installed Inter; in one of them all digits have the same width.
- Everything else is copied, and the tests' own files go to tests/. The templates are not: the build compiles them
  into the programs.
"""

import argparse
import base64
import csv
import hashlib
import io
import shutil
import subprocess
import sys
from pathlib import Path

LANGUAGES = ["english", "russian", "french", "german", "spanish_latin_dialect", "portuguese", "korean", "japanese"]
FONTS = [
    ("text.otf", "OrvantaText", "Semi Bold"),
    ("heading.otf", "OrvantaText", "Extra Bold"),
    ("numbers.otf", "OrvantaFigures", "Extra Bold"),
]


def merged_texts(files):
    out = io.StringIO()
    table = csv.DictWriter(out, ["id"] + LANGUAGES, lineterminator="\n")
    table.writeheader()
    homes = {}
    for file in files:
        with file.open(encoding="utf-8", newline="") as text:
            for row in csv.DictReader(text):
                if None in row:
                    sys.exit(f"{file}: {row['id']} has more cells than the header; quote texts that hold commas")
                if row["id"] in homes:
                    sys.exit(f"{file}: {row['id']} is already in {homes[row['id']]}")
                homes[row["id"]] = file.name
                table.writerow(row)
    return out.getvalue().encode()


def enciphered(file, password, salt):
    secret = hashlib.pbkdf2_hmac("sha1", password.encode(), bytes.fromhex(salt), 1000, 48)
    command = ["openssl", "enc", "-aes-256-cbc", "-K", secret[:32].hex(), "-iv", secret[32:].hex()]
    plain = file.read_text(encoding="utf-8").encode("utf-16-le")
    return base64.b64encode(subprocess.run(command, input=plain, stdout=subprocess.PIPE, check=True).stdout)


def use_tabular_digits(font):
    """Qt 6.4 cannot switch on a font's tabular figures, so the digits are mapped to them."""
    features = font["GSUB"].table
    tabular = {}
    for record in features.FeatureList.FeatureRecord:
        if record.FeatureTag == "tnum":
            for index in record.Feature.LookupListIndex:
                for lookup in features.LookupList.Lookup[index].SubTable:
                    tabular.update(getattr(lookup, "ExtSubTable", lookup).mapping)
    for table in font["cmap"].tables:
        for digit in map(ord, "0123456789"):
            if digit in table.cmap:
                table.cmap[digit] = tabular.get(table.cmap[digit], table.cmap[digit])


def write_font(target, family, style):
    """Of Inter's many features only kerning is kept: the others slow down every label that is laid out."""
    from fontTools import subset
    from fontTools.ttLib import TTFont

    font = TTFont(subprocess.check_output(["fc-match", "-f", "%{file}", f"Inter:style={style}"], text=True))
    if family == "OrvantaFigures":
        use_tabular_digits(font)
    trimmer = subset.Subsetter(subset.Options(layout_features=["kern"], name_IDs=["*"], notdef_outline=True))
    trimmer.populate(unicodes=[*range(0x20, 0x250), *range(0x400, 0x500), *range(0x2000, 0x2300)])
    trimmer.subset(font)
    for name in font["name"].names:
        if name.nameID in (1, 16):
            name.string = family
        elif name.nameID in (4, 6):
            name.string = family + "-" + style.replace(" ", "")
    target.parent.mkdir(parents=True, exist_ok=True)
    font.save(target)


def write_if_changed(target, content):
    if not target.exists() or target.read_bytes() != content:
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(content)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path)
    parser.add_argument("resources", type=Path)
    parser.add_argument("--test-assets", type=Path, required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--salt", required=True)
    args = parser.parse_args()

    texts = sorted((args.assets / "localization").glob("*.csv"))
    table = args.resources / "localization" / "data.csv"
    write_if_changed(table, merged_texts(texts))
    built = {table}
    for name, family, style in FONTS:
        font = args.resources / "fonts" / name
        if not font.exists():
            write_font(font, family, style)
        built.add(font)

    sources = {source: source.relative_to(args.assets) for source in args.assets.rglob("*")}
    sources |= {source: "tests" / source.relative_to(args.test_assets) for source in args.test_assets.rglob("*")}
    for source, name in sources.items():
        if source.is_dir() or source in texts or source.suffix == ".qml" or source.name in ("qmldir", "CMakeLists.txt"):
            continue
        target = args.resources / name
        if source.stem.endswith(".cipher"):
            target = target.with_name(source.stem.removesuffix(".cipher") + ".txt")
            write_if_changed(target, enciphered(source, args.password, args.salt))
        elif not target.exists() or target.stat().st_mtime_ns != source.stat().st_mtime_ns:
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target)
        built.add(target)

    for stale in args.resources.rglob("*"):
        if stale.is_file() and stale not in built:
            stale.unlink()


if __name__ == "__main__":
    main()
