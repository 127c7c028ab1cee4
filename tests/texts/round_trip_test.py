#!/usr/bin/env python3
"""The traditional texts the build made from the simplified ones: each text of
the simplified source has its traditional form in the same place, and OpenCC's
conversion back to simplified (Taiwan's words to the mainland's, or Hong Kong's
characters to simplified ones) gives the source's text again, but for the
words named below, each with why.

round_trip_test.py OPENCC LANGUAGE SOURCE GENERATED
"""

import json
import re
import subprocess
import sys

# What comes back otherwise, as (the source's text, what comes back): where
# traditional characters have no one simplified form, where OpenCC's way back
# gives the newer simplified form of a rare character, and where the project's
# own exceptions make a form that OpenCC does not undo.
KNOWN = [
    ("乾", "干"),  # the trigram 乾 and the classic's 乾乾: 乾 has no one simplified form
    ("撝", "㧑"),  # the classic's rare characters come back in their newer simplified forms
    ("纆", "𬙊"),
    ("餗", "𫗧"),
    ("繻", "𦈡"),
    ("遁", "遯"),  # the 33rd hexagram, 遯 in traditional editions: OpenCC has no way back from 遯
    ("“", "「"),  # the page's quotation marks, 「」 in Taiwan and Hong Kong: OpenCC keeps them
    ("”", "」"),
]
# Words whose way back gives the mainland's other word for the same thing.
WORDS = {
    "zh-TW": [
        ("文字", "文本"),  # the switch's label (text): Taiwan's 文字 comes back as 文本
        ("启用", "激活"),  # to enable
        ("复制", "拷贝"),  # to copy
        ("载入", "加载"),  # to load
        ("存储", "保存"),  # storage: Taiwan's 儲存 comes back as 保存
    ],
    "zh-HK": [
        ("链接", "连结"),  # a link: the project's 連結 for Hong Kong comes back as 连结
    ],
}
BACK = {"zh-TW": "tw2sp.json", "zh-HK": "hk2s.json"}


def texts(catalog):
    """The texts of a C++ catalog (its u"…"), or of a JSON one (its values), in order."""
    if catalog.lstrip().startswith("{"):
        values = json.loads(catalog).values()
        return [text for value in values for text in (value if isinstance(value, list) else [value])]
    return re.findall(r'u"((?:[^"\\]|\\.)*)"', catalog)


def main():
    opencc, language, source_path, generated_path = sys.argv[1:5]
    with open(source_path, encoding="utf-8") as f:
        source = texts(f.read())
    with open(generated_path, encoding="utf-8") as f:
        generated = f.read()
    back = texts(subprocess.run([opencc, "-c", BACK[language]], input=generated, capture_output=True, text=True,
                                check=True).stdout)
    generated = texts(generated)
    if not source or len(generated) != len(source) or len(back) != len(source):
        print(f"FAIL: {generated_path} holds {len(generated)} texts, its source {len(source)}")
        return 1
    failures = 0
    for simplified, traditional, returned in zip(source, generated, back):
        expected = simplified
        for written, comes_back in KNOWN + WORDS[language]:
            expected = expected.replace(written, comes_back)
        if returned != expected or (simplified and not traditional):
            failures += 1
            print(f"FAIL: {simplified} -> {traditional} -> {returned}")
    print(f"{generated_path}: {len(source)} texts, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
