#!/usr/bin/env python3
"""Compiles the reference's source (docs/help/**/*.khs) into the help file
Kestov.hlp and into Markdown pages.

    helpc.py SOURCE_DIR --hlp FILE        the help file for the viewer
    helpc.py SOURCE_DIR --markdown DIR    one .md page per topic, README.md the contents
    helpc.py SOURCE_DIR --check DIR       fails when DIR differs from what --markdown writes

Source: a topic begins with "@topic NAME", then "@title TEXT", then an
optional "@keywords A; B". Its body holds "## " and "### " headings,
paragraphs (a blank line ends one), "- " bullets, pipe tables whose second
row is the |---| rule, and fenced code (```kvs runs as an example, ``` is
only shown). Inline: `code`, **bold**, [[topic]] and [[topic|text]], and
{#name}, a place in its topic (its heading, paragraph, bullet or table row)
that [[topic#name]] and [[topic#name|text]] lead to.

The contents topic's headings and its bullets of links make the contents
tree; a bullet that links cmdref or funcref holds every command or function
topic. The topics cmdref and funcref are written here, from the topics present,
and so is index: every command word, sub-command (a keyword "COMMAND WORD" of
the command's topic) and @function, with its page.

Kestov.hlp is text in Windows-1252, one record a line, a tag and its text:
    KVHLP 1
    NODE depth topic label          the contents tree, depth-first (TAB-separated)
    TOPIC name / TITLE text / KEY keyword
    H2 text / H3 text / P spans / LI spans
    TH cell TAB cell ... / TR cell TAB cell ...
    CODE kvs|text, then L line ..., then END
Spans keep the inline markup with every link written [[topic|text]] or
[[topic#name|text]], and every place as {#name}.
Any error names its file and line and the compiler ends with status 1.
"""

import argparse
import os
import re
import sys

COMMANDS_TOPIC = "cmdref"
FUNCTIONS_TOPIC = "funcref"
INDEX_TOPIC = "index"
CONTENTS_TOPIC = "contents"
FENCE_KINDS = ("kvs", "")


class HelpError(Exception):
    def __init__(self, where, message):
        super().__init__(f"{where[0]}:{where[1]}: {message}")


class Topic:
    def __init__(self, name, where):
        self.name = name
        self.where = where
        self.title = None
        self.keywords = []
        self.blocks = []   # (kind, payload, where)


# ---- reading the source ---------------------------------------------------

INLINE = re.compile(r"`([^`]*)`|\*\*(.+?)\*\*|\[\[([^\]|]+)(?:\|([^\]]+))?\]\]|\{#([A-Za-z0-9_.-]+)\}")


def check_inline(text, where):
    """Refuses markup that does not close: a lone ` or ** or [[ left over."""
    rest = INLINE.sub("", text)
    for mark in ("`", "**", "[[", "]]", "{#"):
        if mark in rest:
            raise HelpError(where, f"unclosed or unknown inline markup {mark!r}")


def links_in(text):
    return [(m.group(3).strip(), m.group(4)) for m in INLINE.finditer(text) if m.group(3)]


def places_in(text):
    return [m.group(5) for m in INLINE.finditer(text) if m.group(5)]


def split_target(target):
    """topic#place into (topic, place); place is None without a #."""
    topic, mark, place = target.partition("#")
    return topic, (place if mark else None)


def split_row(line, where):
    if not (line.startswith("|") and line.endswith("|")) or len(line) < 2:
        raise HelpError(where, "a table row begins and ends with |")
    cells = re.split(r"(?<!\\)\|", line[1:-1])
    return [c.strip().replace("\\|", "|") for c in cells]


def check_text(text, where):
    if "\t" in text:
        raise HelpError(where, "tab character (use blanks)")
    try:
        text.encode("cp1252")
    except UnicodeEncodeError:
        raise HelpError(where, "character that Windows-1252 cannot hold")


def read_file(path, label):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    topics = []
    topic = None
    paragraph = []
    table = None
    fence = None

    def flush():
        nonlocal paragraph, table
        if paragraph:
            text = " ".join(t for t, _ in paragraph)
            topic.blocks.append(("P", text, paragraph[0][1]))
            paragraph = []
        if table:
            if not table["ruled"]:
                raise HelpError(table["where"], "table without its |---| rule")
            topic.blocks.append(("TABLE", table["rows"], table["where"]))
            table = None

    for number, raw in enumerate(lines, 1):
        where = (label, number)
        line = raw.rstrip("\r").rstrip()
        check_text(line, where)
        if fence is not None:
            if line.strip() == "```":
                topic.blocks.append(("CODE", (fence["kind"], fence["lines"]), fence["where"]))
                fence = None
            else:
                fence["lines"].append(line)
            continue
        if line.startswith("@"):
            word, _, value = line.partition(" ")
            value = value.strip()
            if word == "@topic":
                if topic:
                    flush()
                    finish_topic(topic)
                if not re.fullmatch(r"[A-Za-z0-9_@$.-]+", value):
                    raise HelpError(where, f"bad topic name {value!r}")
                topic = Topic(value, where)
                topics.append(topic)
            elif topic is None:
                raise HelpError(where, "text before the first @topic")
            elif word == "@title":
                if topic.title is not None or topic.blocks or paragraph:
                    raise HelpError(where, "@title belongs right after @topic")
                if not value:
                    raise HelpError(where, "empty @title")
                topic.title = value
            elif word == "@keywords":
                if topic.title is None or topic.keywords or topic.blocks or paragraph:
                    raise HelpError(where, "@keywords belongs right after @title")
                topic.keywords = [k.strip() for k in value.split(";") if k.strip()]
            else:
                raise HelpError(where, f"unknown directive {word}")
            continue
        if topic is None:
            if line:
                raise HelpError(where, "text before the first @topic")
            continue
        if topic.title is None and line:
            raise HelpError(where, "@title must follow @topic")
        if line.startswith("```"):
            kind = line[3:].strip()
            if kind not in FENCE_KINDS:
                raise HelpError(where, f"unknown code block kind {kind!r}")
            flush()
            fence = {"kind": kind or "text", "lines": [], "where": where}
            continue
        if not line:
            flush()
            continue
        if line.startswith("#"):
            match = re.match(r"(###?) (\S.*)$", line)
            if not match:
                raise HelpError(where, "headings are '## ' or '### '")
            flush()
            check_inline(match.group(2), where)
            topic.blocks.append(("H2" if len(match.group(1)) == 2 else "H3", match.group(2), where))
            continue
        if line.startswith("- "):
            flush()
            check_inline(line[2:], where)
            topic.blocks.append(("LI", line[2:].strip(), where))
            continue
        if line.startswith("|"):
            if paragraph:
                flush()
            cells = split_row(line, where)
            if table is None:
                for c in cells:
                    check_inline(c, where)
                table = {"rows": [cells], "where": where, "width": len(cells), "ruled": False}
                continue
            if not table["ruled"]:
                if not all(re.fullmatch(r":?-{3,}:?", c) for c in cells):
                    raise HelpError(where, "a table's second row is its |---| rule")
                table["ruled"] = True
            else:
                for c in cells:
                    check_inline(c, where)
                table["rows"].append(cells)
            if len(cells) != table["width"]:
                raise HelpError(where, f"row of {len(cells)} cells in a table of {table['width']}")
            continue
        if line[0] in "*+>" and (len(line) == 1 or line[1] == " "):
            raise HelpError(where, f"unknown markup {line[0]!r} (bullets are '- ')")
        if table:
            flush()
        check_inline(line.strip(), where)
        paragraph.append((line.strip(), where))

    if fence is not None:
        raise HelpError(fence["where"], "code block not closed")
    if topic:
        flush()
        finish_topic(topic)
    return topics


def finish_topic(topic):
    if topic.title is None:
        raise HelpError(topic.where, "topic without @title")


def read_sources(source_dir):
    topics = {}
    for root, dirs, files in os.walk(source_dir):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(".khs"):
                continue
            path = os.path.join(root, name)
            label = os.path.relpath(path, os.path.dirname(os.path.normpath(source_dir)))
            for topic in read_file(path, label):
                if topic.name.lower() in (n.lower() for n in topics):
                    raise HelpError(topic.where, f"topic {topic.name} is defined twice")
                topics[topic.name] = topic
    return topics


# ---- the generated indexes and the contents tree --------------------------

def sort_key(topic):
    return (topic.title.lstrip("@").upper(), topic.name)


def generated_index(name, title, prefix, intro, topics, keywords):
    topic = Topic(name, ("(generated)", 0))
    topic.title = title
    topic.keywords = keywords
    topic.blocks.append(("P", intro, topic.where))
    for t in sorted((t for t in topics.values() if t.name.startswith(prefix)), key=sort_key):
        topic.blocks.append(("LI", f"[[{t.name}]]", topic.where))
    return topic


def add_indexes(topics):
    for name, title, prefix, intro, keys in (
        (COMMANDS_TOPIC, "Command Reference", "key_",
         "Every command of the language, by its command word. A line of a script begins with "
         "one of them, or is an assignment, a label or a comment.",
         ["commands", "command reference"]),
        (FUNCTIONS_TOPIC, "Function Reference", "fn_",
         "Every @function, by its name. A call @NAME(arguments) anywhere in a line is replaced "
         "by its result before the command sees the line.",
         ["functions", "function reference", "@functions"]),
    ):
        if name in topics:
            raise HelpError(topics[name].where, f"{name} is generated from the topics present")
        topics[name] = generated_index(name, title, prefix, intro, topics, keys)


def index_words(topics):
    """(word, what it is, topic) for every command, sub-command and @function."""
    words = []
    for topic in topics.values():
        if topic.name.startswith("key_"):
            words.append((topic.title, "command", topic.name))
            for keyword in topic.keywords:
                command, _, sub = keyword.partition(" ")
                if command == topic.title and re.fullmatch(r"[A-Z]+", sub):
                    words.append((keyword, f"sub-command of {command}", topic.name))
        elif topic.name.startswith("fn_"):
            words.append((topic.title, "@function", topic.name))
    return sorted(words, key=lambda w: (w[0].lstrip("@").upper(), w[0]))


def add_word_index(topics):
    if INDEX_TOPIC in topics:
        raise HelpError(topics[INDEX_TOPIC].where, f"{INDEX_TOPIC} is generated from the topics present")
    topic = Topic(INDEX_TOPIC, ("(generated)", 0))
    topic.title = "Index"
    topic.keywords = ["index", "words of the language", "sub-commands"]
    topic.blocks.append(("P", "Every command word, sub-command and @function of the language, in "
                         "alphabetical order, with the page that explains it. Sub-commands are "
                         "explained on their command's page.", topic.where))
    letter = None
    rows = None
    for word, what, target in index_words(topics):
        first = word.lstrip("@")[:1].upper()
        if first != letter:
            letter = first
            topic.blocks.append(("H2", letter, topic.where))
            rows = [["Word", "What it is", "Page"]]
            topic.blocks.append(("TABLE", rows, topic.where))
        rows.append([f"`{word}`", what, f"[[{target}]]"])
    topics[INDEX_TOPIC] = topic


def contents_tree(topics):
    """(depth, topic, label) depth-first: headings of the contents topic are
    folders that open their first linked topic; the bullets are their pages."""
    if CONTENTS_TOPIC not in topics:
        raise HelpError(("docs/help", 0), "no topic named contents")
    nodes = []
    folder = None
    for kind, payload, where in topics[CONTENTS_TOPIC].blocks:
        if kind == "H2":
            folder = [0, None, payload]
            nodes.append(folder)
        elif kind == "LI":
            links = links_in(payload)
            if not links:
                continue
            target = links[0][0]
            if split_target(target)[1] is not None:
                raise HelpError(where, "the contents lead to whole topics, not to places in them")
            depth = 1 if folder else 0
            if folder and folder[1] is None:
                folder[1] = target
            nodes.append([depth, target, links[0][1] or topics[target].title])
            if target in (COMMANDS_TOPIC, FUNCTIONS_TOPIC):
                prefix = "key_" if target == COMMANDS_TOPIC else "fn_"
                for t in sorted((t for t in topics.values() if t.name.startswith(prefix)),
                                key=sort_key):
                    nodes.append([depth + 1, t.name, t.title])
    return [(d, t or CONTENTS_TOPIC, label) for d, t, label in nodes]


# ---- links -----------------------------------------------------------------

def inline_texts(topic):
    for kind, payload, where in topic.blocks:
        if kind in ("P", "LI", "H2", "H3"):
            yield payload, where
        elif kind == "TABLE":
            for row in payload:
                for cell in row:
                    yield cell, where


def places_of(topic):
    """The topic's places, each named once."""
    places = set()
    for text, where in inline_texts(topic):
        for place in places_in(text):
            if place in places:
                raise HelpError(where, f"place {place} is marked twice in {topic.name}")
            places.add(place)
    return places


def check_links(topics):
    places = {name: places_of(topic) for name, topic in topics.items()}
    for topic in topics.values():
        for text, where in inline_texts(topic):
            for target, _ in links_in(text):
                name, place = split_target(target)
                if name not in topics:
                    raise HelpError(where, f"link to the unknown topic {name}")
                if place is not None and place not in places[name]:
                    raise HelpError(where, f"link to the unknown place {place} of {name}")


def link_label(target, text, topics):
    return text or topics[split_target(target)[0]].title


def resolve_links(text, topics):
    def one(m):
        if not m.group(3):
            return m.group(0)
        target = m.group(3).strip()
        return f"[[{target}|{link_label(target, m.group(4), topics)}]]"
    return INLINE.sub(one, text)


# ---- the help file -----------------------------------------------------------

def write_hlp(topics, path):
    out = ["KVHLP 1"]
    for depth, target, label in contents_tree(topics):
        out.append(f"NODE {depth}\t{target}\t{label}")
    for topic in topics.values():
        out.append(f"TOPIC {topic.name}")
        out.append(f"TITLE {topic.title}")
        for keyword in topic.keywords:
            out.append(f"KEY {keyword}")
        for kind, payload, _ in topic.blocks:
            if kind == "TABLE":
                out.append("TH " + "\t".join(resolve_links(c, topics) for c in payload[0]))
                for row in payload[1:]:
                    out.append("TR " + "\t".join(resolve_links(c, topics) for c in row))
            elif kind == "CODE":
                out.append(f"CODE {payload[0]}")
                out.extend("L " + line for line in payload[1])
                out.append("END")
            else:
                out.append(f"{kind} {resolve_links(payload, topics)}")
    data = "\r\n".join(out) + "\r\n"
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data.encode("cp1252"))


# ---- Markdown ------------------------------------------------------------------

def page_name(name):
    return "README.md" if name == CONTENTS_TOPIC else name + ".md"


def markdown_inline(text, topics, in_table=False):
    def one(m):
        if m.group(1) is not None:
            code = m.group(1).replace("|", "\\|") if in_table else m.group(1)
            return f"`{code}`" if "`" not in code else f"`` {code} ``"
        if m.group(2) is not None:
            return f"**{escape(m.group(2), in_table)}**"
        if m.group(5) is not None:
            return f'<a id="{m.group(5)}"></a>'
        target = m.group(3).strip()
        name, place = split_target(target)
        label = link_label(target, m.group(4), topics)
        return f"[{escape(label, in_table)}]({page_name(name)}{'#' + place if place else ''})"
    pieces = []
    last = 0
    for m in INLINE.finditer(text):
        pieces.append(escape(text[last:m.start()], in_table))
        pieces.append(one(m))
        last = m.end()
    pieces.append(escape(text[last:], in_table))
    return "".join(pieces)


def escape(text, in_table):
    text = re.sub(r"([\\*_<>\[\]])", r"\\\1", text)
    return text.replace("|", "\\|") if in_table else text


def markdown_page(topic, topics):
    out = [f"# {escape(topic.title, False)}", ""]
    for kind, payload, _ in topic.blocks:
        if kind in ("H2", "H3"):
            out += ["#" * int(kind[1]) + " " + markdown_inline(payload, topics), ""]
        elif kind == "P":
            out += [markdown_inline(payload, topics), ""]
        elif kind == "LI":
            out.append("- " + markdown_inline(payload, topics))
        elif kind == "TABLE":
            if out and out[-1] != "":
                out.append("")
            row = lambda cells: "| " + " | ".join(markdown_inline(c, topics, True) for c in cells) + " |"
            out.append(row(payload[0]))
            out.append("|" + "|".join("---" for _ in payload[0]) + "|")
            out += [row(r) for r in payload[1:]]
            out.append("")
        elif kind == "CODE":
            if out and out[-1] != "":
                out.append("")
            out += ["```"] + payload[1] + ["```", ""]
    # A list ends with a blank line before whatever follows it.
    fixed = []
    for line in out:
        if fixed and fixed[-1].startswith("- ") and line and not line.startswith("- "):
            fixed.append("")
        fixed.append(line)
    while fixed and fixed[-1] == "":
        fixed.pop()
    if topic.name != CONTENTS_TOPIC:
        fixed += ["", "---", f"[Contents]({page_name(CONTENTS_TOPIC)})"]
    return "\n".join(fixed) + "\n"


def markdown_pages(topics):
    return {page_name(t.name): markdown_page(t, topics) for t in topics.values()}


# ---- main ------------------------------------------------------------------------

def compile_sources(source_dir):
    topics = read_sources(source_dir)
    add_indexes(topics)
    add_word_index(topics)
    check_links(topics)
    contents_tree(topics)
    return topics


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("source")
    parser.add_argument("--hlp")
    parser.add_argument("--markdown")
    parser.add_argument("--check")
    args = parser.parse_args()
    try:
        topics = compile_sources(args.source)
    except HelpError as error:
        print(f"helpc: {error}", file=sys.stderr)
        return 1
    if args.hlp:
        write_hlp(topics, args.hlp)
    if args.markdown:
        os.makedirs(args.markdown, exist_ok=True)
        pages = markdown_pages(topics)
        for name in os.listdir(args.markdown):
            if name.endswith(".md") and name not in pages:
                os.remove(os.path.join(args.markdown, name))
        for name, text in pages.items():
            with open(os.path.join(args.markdown, name), "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if args.check:
        pages = markdown_pages(topics)
        present = {n for n in os.listdir(args.check) if n.endswith(".md")} if os.path.isdir(args.check) else set()
        stale = sorted(n for n in pages if n not in present or
                       open(os.path.join(args.check, n), encoding="utf-8").read() != pages[n])
        stale += sorted(present - set(pages))
        if stale:
            print("helpc: docs/reference/ is stale (run make reference): " + ", ".join(stale),
                  file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
