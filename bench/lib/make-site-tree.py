#!/usr/bin/env python3
# Writes a tree shaped like the Rust core documentation: about 41,000 HTML pages in nested
# folders, 338 MB in all, with the markup of generated API pages; about one page in eight holds
# "unsafe fn". Usage: make-site-tree.py FOLDER
import os
import random
import sys

root = sys.argv[1]
rng = random.Random(1)
words = ("iterator slice option result pointer reference trait method value element index "
         "length capacity buffer memory layout unsafe const mutable borrow lifetime generic").split()


def sentence(n):
    return " ".join(rng.choice(words) for _ in range(n)).capitalize() + "."


def page(title, depth, with_unsafe):
    up = "../" * depth
    parts = [
        "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">",
        f"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\"><title>{title}</title>",
        f"<link rel=\"stylesheet\" href=\"{up}static.files/rustdoc.css\"></head>",
        "<body class=\"rustdoc\"><nav class=\"sidebar\"><ul class=\"block\">",
    ]
    for i in range(rng.randint(15, 50)):
        w = rng.choice(words)
        parts.append(f"<li><a href=\"fn.{w}_{i}.html\" title=\"fn {w}_{i}\">{w}_{i}</a></li>")
    parts.append("</ul></nav><main><section id=\"main-content\" class=\"content\">")
    parts.append(f"<h1>Function <span class=\"fn\">{title}</span></h1>")
    for i in range(rng.randint(5, 11)):
        kind = "unsafe fn" if with_unsafe and i == 0 else "pub fn"
        w = rng.choice(words)
        parts.append(f"<pre class=\"rust item-decl\"><code>{kind} {w}&lt;T&gt;(self, "
                     f"other: &amp;T) -&gt; <a class=\"enum\" href=\"{up}option/enum.Option.html\">"
                     f"Option</a>&lt;T&gt;</code></pre>")
        parts.append(f"<div class=\"docblock\"><p>{sentence(rng.randint(20, 60))}</p>"
                     f"<p>{sentence(rng.randint(10, 40))}</p></div>")
    parts.append("</section></main></body></html>\n")
    return "\n".join(parts)


pages = 0
size = 0
for a in range(12):
    for b in range(6):
        for c in range(6):
            folder = os.path.join(root, f"mod{a}", f"sub{b}", f"part{c}")
            os.makedirs(folder, exist_ok=True)
            for i in range(95):
                name = f"{rng.choice(['fn', 'struct', 'trait', 'enum'])}.{rng.choice(words)}_{i}.html"
                text = page(name[:-5], 3, rng.random() < 0.13).encode()
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(text)
                pages += 1
                size += len(text)
print(f"{pages} pages, {size // 1000000} MB in {root}", file=sys.stderr)
