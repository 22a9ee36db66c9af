#!/usr/bin/env python3
"""The examples are installed beside the programs (Examples\\): what they say
is said to someone who has the product, not the source tree."""

import os
import re
import unittest

EXAMPLES = os.path.join(os.path.dirname(__file__), "..", "..", "examples")

# Words that only mean something in the source tree or on the build machine.
DEVELOPER_WORDS = [
    (r"\bmake (run|test|build|dist)\b", "a make target"),
    (r"\btools/", "the source tree's tools"),
    (r"\bexamples[/\\]", "the source tree's examples folder"),
    (r"--time-limit", "a switch of the developers' kvrun"),
    (r"\b(wine|linux|mingw|cmake)\b", "the build machine"),
]


class InstalledExamplesTest(unittest.TestCase):
    def test_no_example_speaks_of_the_source_tree(self):
        scripts = sorted(n for n in os.listdir(EXAMPLES) if n.endswith(".kvs"))
        self.assertTrue(scripts)
        for name in scripts:
            with open(os.path.join(EXAMPLES, name), encoding="cp1252") as f:
                for number, line in enumerate(f, 1):
                    for pattern, what in DEVELOPER_WORDS:
                        with self.subTest(example=name, line=number):
                            self.assertIsNone(re.search(pattern, line, re.IGNORECASE),
                                              f"{name}:{number} names {what}: {line.strip()}")


if __name__ == "__main__":
    unittest.main()
