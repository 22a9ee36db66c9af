#!/usr/bin/env python3
"""The help compiler refuses broken sources with their file and line, and
writes links, tables and code to the help file and to Markdown."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

HELPC = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "helpc.py")

CONTENTS = "@topic contents\n@title Contents\n- [[cmdref]]\n- [[funcref]]\n"


def compile_tree(files, *args):
    """Runs the compiler on a docs/help tree of the given files."""
    with tempfile.TemporaryDirectory() as root:
        source = os.path.join(root, "help")
        os.makedirs(source)
        for name, text in files.items():
            with open(os.path.join(source, name), "w", encoding="utf-8") as f:
                f.write(text)
        out = os.path.join(root, "out")
        run = subprocess.run([sys.executable, HELPC, source, "--hlp", out + ".hlp",
                              "--markdown", out, *args], capture_output=True, text=True)
        results = {}
        if run.returncode == 0:
            with open(out + ".hlp", "rb") as f:
                results["hlp"] = f.read().decode("cp1252")
            for name in os.listdir(out):
                with open(os.path.join(out, name), encoding="utf-8") as f:
                    results[name] = f.read()
        return run.returncode, run.stderr, results


class RefusalTest(unittest.TestCase):
    CASES = [
        ("a link to no topic", "@topic key_A\n@title A\nSee [[key_B]].\n", 3, "unknown topic key_B"),
        ("an unclosed code span", "@topic key_A\n@title A\nSee `this.\n", 3, "inline markup"),
        ("an unclosed link", "@topic key_A\n@title A\n\nSee [[key_A.\n", 4, "inline markup"),
        ("a heading of the wrong level", "@topic key_A\n@title A\n# Big\n", 3, "headings"),
        ("a star bullet", "@topic key_A\n@title A\n* item\n", 3, "unknown markup"),
        ("an unknown directive", "@topic key_A\n@title A\n@see key_B\n", 3, "unknown directive"),
        ("a code block of an unknown kind", "@topic key_A\n@title A\n```c\nx\n```\n", 3, "code block"),
        ("a code block left open", "@topic key_A\n@title A\n```kvs\nINFO x\n", 3, "not closed"),
        ("a table row of the wrong width", "@topic key_A\n@title A\n|a|b|\n|---|---|\n|1|\n", 5, "cells"),
        ("a table without its rule", "@topic key_A\n@title A\n|a|b|\n|1|2|\n", 4, "rule"),
        ("a topic without a title", "@topic key_A\nText.\n", 2, "@title"),
        ("text before any topic", "Hello\n@topic key_A\n@title A\n", 1, "before the first"),
        ("a character Windows-1252 lacks", "@topic key_A\n@title A\nArrow \u2192 here\n", 3, "1252"),
        ("a tab", "@topic key_A\n@title A\nA\tB\n", 3, "tab"),
        ("a link to no place", "@topic key_A\n@title A\n{#here} See [[key_A#there]].\n", 3,
         "unknown place there of key_A"),
        ("a place marked twice", "@topic key_A\n@title A\n{#here} One.\n\n- {#here} two\n", 5,
         "marked twice"),
        ("a place of the wrong form", "@topic key_A\n@title A\n{#two words} here\n", 3, "inline markup"),
    ]

    def test_each_fault_is_named_with_its_file_and_line(self):
        for what, text, line, message in self.CASES:
            with self.subTest(what):
                status, errors, _ = compile_tree({"contents.khs": CONTENTS, "a.khs": text})
                self.assertEqual(status, 1, errors)
                self.assertIn(f"help/a.khs:{line}: ", errors)
                self.assertIn(message, errors)

    def test_a_topic_defined_twice(self):
        status, errors, _ = compile_tree({"contents.khs": CONTENTS,
                                          "a.khs": "@topic key_A\n@title A\n",
                                          "b.khs": "@topic KEY_A\n@title A again\n"})
        self.assertEqual(status, 1)
        self.assertIn("help/b.khs:1: topic KEY_A is defined twice", errors)


class OutputTest(unittest.TestCase):
    SOURCE = {
        "contents.khs": CONTENTS + "## More\n- [[guide|The guide]]\n",
        "a.khs": ("@topic key_WARN\n@title WARN\n@keywords warning; box\n"
                  "Shows a box, like [[key_INFO]] or [[guide|this]].\n\n"
                  "| Parameter | Default |\n|---|---|\n| text \\| more | (empty) |\n"
                  "```kvs\nREM expect code 1 line 2\nNOPE\n```\n"),
        "b.khs": "@topic key_INFO\n@title INFO\n- one\n- two\nafter\n",
        "c.khs": "@topic guide\n@title Guide\n@keywords start\n## Part\nText é.\n",
        "d.khs": ("@topic codes\n@title Codes\n| Code | Message |\n|---|---|\n"
                  "| {#code_1}1 | One |\n| {#code_2}2 | Two, see [[codes#code_1]] |\n"),
    }

    def test_the_help_file_holds_resolved_links_the_tree_and_examples(self):
        status, errors, out = compile_tree(self.SOURCE)
        self.assertEqual(status, 0, errors)
        hlp = out["hlp"].split("\r\n")
        self.assertEqual(hlp[0], "KVHLP 1")
        # The command index holds every command topic, in the tree and as a page.
        self.assertEqual(hlp[1:6], ["NODE 0\tcmdref\tCommand Reference", "NODE 1\tkey_INFO\tINFO",
                                    "NODE 1\tkey_WARN\tWARN", "NODE 0\tfuncref\tFunction Reference",
                                    "NODE 0\tguide\tMore"])
        self.assertIn("NODE 1\tguide\tThe guide", hlp)
        self.assertIn("P Shows a box, like [[key_INFO|INFO]] or [[guide|this]].", hlp)
        self.assertIn("TR text | more\t(empty)", hlp)
        at = hlp.index("CODE kvs")
        self.assertEqual(hlp[at + 1:at + 4], ["L REM expect code 1 line 2", "L NOPE", "END"])
        self.assertIn("KEY warning", hlp)
        self.assertIn("P Text \u00e9.", hlp)
        cmdref = hlp[hlp.index("TOPIC cmdref"):]
        self.assertLess(cmdref.index("LI [[key_INFO|INFO]]"), cmdref.index("LI [[key_WARN|WARN]]"))

    def test_places_and_links_to_them_stay_as_written_in_the_help_file(self):
        status, errors, out = compile_tree(self.SOURCE)
        self.assertEqual(status, 0, errors)
        hlp = out["hlp"].split("\r\n")
        self.assertIn("TR {#code_1}1\tOne", hlp)
        self.assertIn("TR {#code_2}2\tTwo, see [[codes#code_1|Codes]]", hlp)
        self.assertIn('| <a id="code_1"></a>1 | One |', out["codes.md"])
        self.assertIn("| <a id=\"code_2\"></a>2 | Two, see [Codes](codes.md#code_1) |", out["codes.md"])

    def test_the_contents_lead_to_whole_topics(self):
        status, errors, _ = compile_tree({"contents.khs": CONTENTS + "- [[key_A#here]]\n",
                                          "a.khs": "@topic key_A\n@title A\n{#here} Text.\n"})
        self.assertEqual(status, 1)
        self.assertIn("help/contents.khs:5: the contents lead to whole topics", errors)

    def test_markdown_pages_link_each_other(self):
        status, errors, out = compile_tree(self.SOURCE)
        self.assertEqual(status, 0, errors)
        self.assertIn("Shows a box, like [INFO](key_INFO.md) or [this](guide.md).", out["key_WARN.md"])
        self.assertIn("| text \\| more | (empty) |", out["key_WARN.md"])
        self.assertIn("```\nREM expect code 1 line 2\nNOPE\n```", out["key_WARN.md"])
        self.assertIn("- one\n- two\n\nafter", out["key_INFO.md"])
        self.assertIn("[Contents](README.md)", out["guide.md"])
        self.assertIn("- [Command Reference](cmdref.md)", out["README.md"])

    def test_check_finds_stale_pages(self):
        with tempfile.TemporaryDirectory() as pages:
            with open(os.path.join(pages, "old.md"), "w") as f:
                f.write("left over\n")
            status, errors, _ = compile_tree(self.SOURCE, "--check", pages)
            self.assertEqual(status, 1)
            self.assertIn("stale", errors)
            self.assertIn("old.md", errors)
            self.assertIn("key_WARN.md", errors)


class IndexTest(unittest.TestCase):
    SOURCE = {
        "contents.khs": CONTENTS,
        "a.khs": ("@topic key_WARN\n@title WARN\n@keywords warning box; WARN BIG; WARN small; "
                  "RUNH\nShows a box.\n"),
        "b.khs": "@topic fn_ASK\n@title @ASK\nAsks.\n",
        "c.khs": "@topic guide\n@title Guide\n@keywords GUIDE WORD\nText.\n",
    }

    def test_commands_sub_commands_and_functions_in_order_with_their_pages(self):
        status, errors, out = compile_tree(self.SOURCE)
        self.assertEqual(status, 0, errors)
        rows = [line for line in out["index.md"].split("\n") if line.startswith("| `")]
        self.assertEqual(rows, [
            "| `@ASK` | @function | [@ASK](fn_ASK.md) |",
            "| `WARN` | command | [WARN](key_WARN.md) |",
            "| `WARN BIG` | sub-command of WARN | [WARN](key_WARN.md) |",
        ])
        self.assertIn("## A", out["index.md"])
        self.assertIn("TOPIC index", out["hlp"].split("\r\n"))

    def test_a_topic_of_that_name_is_refused(self):
        status, errors, _ = compile_tree({**self.SOURCE, "d.khs": "@topic index\n@title Mine\n"})
        self.assertEqual(status, 1)
        self.assertIn("index is generated", errors)

    def test_the_reference_lists_every_word_of_its_topics(self):
        """Every command and @function topic, and every "COMMAND SUB" keyword of
        a command's topic, has its row in docs/reference/index.md."""
        root = os.path.join(os.path.dirname(__file__), "..", "..")
        expected = []
        for folder, _, files in os.walk(os.path.join(root, "docs", "help")):
            for name in files:
                if not name.endswith(".khs"):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    topic = title = None
                    for line in f.read().split("\n"):
                        if line.startswith("@topic "):
                            topic = line[7:].strip()
                        elif line.startswith("@title "):
                            title = line[7:].strip()
                            if topic.startswith(("key_", "fn_")):
                                expected.append((title, topic, title))
                        elif line.startswith("@keywords ") and topic.startswith("key_"):
                            for keyword in (k.strip() for k in line[10:].split(";")):
                                command, _, sub = keyword.partition(" ")
                                if command == title and sub.isalpha() and sub.isupper():
                                    expected.append((keyword, topic, title))
        self.assertGreater(len(expected), 150)
        with open(os.path.join(root, "docs", "reference", "index.md"), encoding="utf-8") as f:
            index = f.read()
        for word, topic, title in expected:
            self.assertRegex(index, r"\| `" + re.escape(word) + r"` \| [^|]+ \| \[" +
                             re.escape(title) + r"\]\(" + re.escape(topic) + r"\.md\) \|")


if __name__ == "__main__":
    unittest.main()
