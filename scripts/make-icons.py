#!/usr/bin/env python3
"""Writes the editor's toolbar and menu icons (24 x 24 SVG, one style) and icons.qrc.

Run it again after changing a drawing here; the SVG files are committed."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'editor', 'resources', 'icons')
INK = '#37474f'
ACCENT = '#2f6fb5'
RED = '#c62828'
GREEN = '#2e7d32'
PAPER = '#ffffff'


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" '
            f'fill="none" stroke="{INK}" stroke-width="1.6" stroke-linecap="round" '
            f'stroke-linejoin="round">{body}</svg>\n')


def text(t, x=12, y=17, size=14, weight='bold', style='normal', deco='none', color=INK, family='DejaVu Sans, Arial, sans-serif'):
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" font-weight="{weight}" '
            f'font-style="{style}" text-decoration="{deco}" text-anchor="middle" fill="{color}" '
            f'stroke="none">{t}</text>')


def page(fold=True):
    return (f'<path d="M6 3h8l4 4v14H6z" fill="{PAPER}"/>' + ('<path d="M14 3v4h4"/>' if fold else ''))


def grid(x=3, y=5, w=18, h=14, cols=3, rows=3, hl=None, hlcolor=ACCENT):
    s = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="1" fill="{PAPER}"/>'
    cw, rh = w / cols, h / rows
    if hl:
        for (c, r, cs, rs) in hl:
            s += (f'<rect x="{x + c * cw:.2f}" y="{y + r * rh:.2f}" width="{cw * cs:.2f}" height="{rh * rs:.2f}" '
                  f'fill="{hlcolor}" fill-opacity="0.45" stroke="none"/>')
    for i in range(1, cols):
        s += f'<path d="M{x + i * cw:.2f} {y}v{h}"/>'
    for j in range(1, rows):
        s += f'<path d="M{x} {y + j * rh:.2f}h{w}"/>'
    return s


def badge(kind, cx=18, cy=18):
    s = f'<circle cx="{cx}" cy="{cy}" r="4.6" fill="{GREEN if kind == "+" else RED}" stroke="none"/>'
    s += f'<path d="M{cx - 2.4} {cy}h4.8" stroke="#fff" stroke-width="1.8"/>'
    if kind == '+':
        s += f'<path d="M{cx} {cy - 2.4}v4.8" stroke="#fff" stroke-width="1.8"/>'
    return s


def lines(ys, x1=4, x2=20, widths=None):
    s = ''
    for i, y in enumerate(ys):
        a, b = (widths[i] if widths else (x1, x2))
        s += f'<path d="M{a} {y}H{b}"/>'
    return s


def field(y=8, h=8, fill=PAPER):
    return f'<rect x="2.5" y="{y}" width="19" height="{h}" rx="1.5" fill="{fill}"/>'


def globe(cx=12, cy=12, r=8):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{PAPER}"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 0.45}" ry="{r}"/>'
            f'<path d="M{cx - r} {cy}h{2 * r}M{cx - r * 0.85} {cy - r * 0.5}h{r * 1.7}M{cx - r * 0.85} {cy + r * 0.5}h{r * 1.7}"/>')


ICONS = {
    'app': f'<rect x="1.5" y="1.5" width="21" height="21" rx="5" fill="{ACCENT}" stroke="none"/>'
           '<path d="M9 8l-4 4 4 4M15 8l4 4-4 4" stroke="#fff" stroke-width="2"/>'
           '<path d="M13.2 6.5l-2.4 11" stroke="#ffd54f" stroke-width="2"/>',
    'new': page() + '<path d="M12 10v7M8.5 13.5h7" stroke="' + GREEN + '"/>',
    'open': f'<path d="M3 7h6l2 2h10v10H3z" fill="#fbe9a7"/><path d="M3 19l3-7h17l-2 7" fill="#f6d36b"/>',
    'save': f'<path d="M4 4h13l3 3v13H4z" fill="{PAPER}"/><rect x="7" y="4" width="9" height="5" fill="{ACCENT}" fill-opacity="0.35"/><rect x="7" y="13" width="10" height="7"/>',
    'saveas': f'<path d="M4 4h13l3 3v13H4z" fill="{PAPER}"/><rect x="7" y="4" width="9" height="5" fill="{ACCENT}" fill-opacity="0.35"/><path d="M14 20l1-3 5-5 2 2-5 5z" fill="{ACCENT}" stroke="{ACCENT}" stroke-width="1"/>',
    'reload': f'<path d="M19 12a7 7 0 1 1-2.05-4.95"/><path d="M17.5 3.5v4h-4" stroke="{ACCENT}"/>',
    'print': f'<rect x="7" y="3" width="10" height="6" fill="{PAPER}"/><rect x="3" y="9" width="18" height="8" rx="1.5" fill="#cfd8dc"/><rect x="7" y="14" width="10" height="7" fill="{PAPER}"/><path d="M9 17h6M9 19h4"/>',
    'undo': f'<path d="M9 5L4 10l5 5"/><path d="M4 10h10a6 6 0 0 1 0 12h-3"/>',
    'cut': '<circle cx="7" cy="17" r="3"/><circle cx="17" cy="17" r="3"/><path d="M9 15l8-12M15 15L7 3"/>',
    'copy': f'<rect x="8" y="8" width="12" height="13" rx="1" fill="{PAPER}"/><path d="M16 8V4H4v13h4"/>',
    'paste': f'<rect x="4" y="4" width="14" height="17" rx="1.5" fill="#e0c9a6"/><rect x="8" y="2.5" width="6" height="3" rx="1" fill="{PAPER}"/><rect x="10" y="9" width="10" height="12" fill="{PAPER}"/>',
    'find': f'<circle cx="10" cy="10" r="6" fill="{PAPER}"/><path d="M14.5 14.5L21 21" stroke-width="2.4"/>',
    'help': f'<circle cx="12" cy="12" r="9" fill="{ACCENT}" stroke="none"/>' + text('?', 12, 17, 14, color='#fff'),
    'wrap-off': '<path d="M3 6h18M3 12h18M3 18h10"/>',
    'wrap-on': f'<path d="M3 6h18M3 12h14a3 3 0 0 1 0 6h-4"/><path d="M15 15.5L12.5 18l2.5 2.5" stroke="{ACCENT}"/><path d="M3 18h6"/>',
    'bold': text('B', size=16),
    'italic': text('I', size=16, weight='bold', style='italic', family='DejaVu Serif, serif'),
    'underline': text('U', y=15, size=14) + '<path d="M6 20h12"/>',
    'strike': text('S', y=17, size=15) + f'<path d="M4 12h16" stroke="{RED}"/>',
    'list-unordered': ''.join(f'<circle cx="5" cy="{y}" r="1.4" fill="{INK}" stroke="none"/>' for y in (6, 12, 18)) + lines([6, 12, 18], widths=[(9, 20)] * 3),
    'list-ordered': text('1', 5, 8.5, 7) + text('2', 5, 14.5, 7) + text('3', 5, 20.5, 7) + lines([6, 12, 18], widths=[(9, 20)] * 3),
    'align-left': lines([5, 9, 13, 17, 21], widths=[(3, 21), (3, 14), (3, 21), (3, 14), (3, 18)]),
    'align-center': lines([5, 9, 13, 17, 21], widths=[(3, 21), (7, 17), (3, 21), (7, 17), (5, 19)]),
    'align-justify': lines([5, 9, 13, 17, 21], widths=[(3, 21)] * 4 + [(3, 14)]),
    'align-right': lines([5, 9, 13, 17, 21], widths=[(3, 21), (10, 21), (3, 21), (10, 21), (6, 21)]),
    'indent': lines([5, 9, 13, 17, 21], widths=[(3, 21), (11, 21), (11, 21), (11, 21), (3, 21)]) + f'<path d="M3 10l4 3-4 3z" fill="{ACCENT}" stroke="{ACCENT}" stroke-width="1"/>',
    'linebreak': text('BR', 12, 11, 8) + f'<path d="M19 14v3H6"/><path d="M8.5 14.5L6 17l2.5 2.5" stroke="{ACCENT}"/>',
    'style': text('{ }', 12, 16, 13, family='DejaVu Sans Mono, monospace') + f'<path d="M5 20h14" stroke="{ACCENT}"/>',
    'sup': text('x', 9, 19, 14, weight='normal') + text('2', 18, 10, 9, color=ACCENT),
    'sub': text('x', 9, 15, 14, weight='normal') + text('2', 18, 21, 9, color=ACCENT),
    'hline': lines([7], widths=[(4, 20)]) + f'<path d="M2 12h20" stroke="{ACCENT}" stroke-width="2.4"/>' + lines([17], widths=[(4, 20)]),
    'link': f'<path d="M10 14a4 4 0 0 0 5.66 0l3-3a4 4 0 0 0-5.66-5.66l-1 1"/><path d="M14 10a4 4 0 0 0-5.66 0l-3 3a4 4 0 0 0 5.66 5.66l1-1" stroke="{ACCENT}"/>',
    'image': f'<rect x="3" y="4" width="18" height="16" rx="1.5" fill="{PAPER}"/><circle cx="9" cy="9" r="2" fill="#f9a825" stroke="none"/><path d="M3 18l6-6 4 4 3-3 5 5" stroke="{GREEN}"/>',
    'color': ''.join(f'<circle cx="{cx}" cy="{cy}" r="4.2" fill="{c}" stroke="none" fill-opacity="0.9"/>' for cx, cy, c in ((12, 8, '#e53935'), (8, 15, '#43a047'), (16, 15, '#1e88e5'))),
    'remove-format': text('T', 10, 17, 15) + f'<path d="M14 14l6 6M20 14l-6 6" stroke="{RED}" stroke-width="2"/>',
    'font': text('A', 8, 18, 16, family='DejaVu Serif, serif') + text('a', 17, 18, 11, weight='normal', color=ACCENT),
    'ftp': f'<rect x="3" y="4" width="18" height="7" rx="1.5" fill="{PAPER}"/><rect x="3" y="13" width="18" height="7" rx="1.5" fill="{PAPER}"/><circle cx="7" cy="7.5" r="1" fill="{GREEN}" stroke="none"/><circle cx="7" cy="16.5" r="1" fill="{GREEN}" stroke="none"/><path d="M11 7.5h6M11 16.5h6"/>',
    'select-cell': grid(hl=[(1, 1, 1, 1)]),
    'select-row': grid(hl=[(0, 1, 3, 1)]),
    'select-table': grid(hl=[(0, 0, 3, 3)]),
    'select-div': f'<rect x="3" y="4" width="18" height="16" rx="1" stroke-dasharray="2.5 2" fill="{ACCENT}" fill-opacity="0.12"/>' + text('div', 12, 15.5, 7.5),
    'select-form': f'<rect x="3" y="3" width="18" height="18" rx="1" stroke-dasharray="2.5 2" fill="{ACCENT}" fill-opacity="0.12"/><rect x="6" y="7" width="12" height="4" rx="1" fill="{PAPER}"/><rect x="6" y="14" width="6" height="4" rx="1" fill="#cfd8dc"/>',
    'table-new': grid(3, 3, 16, 14) + badge('+'),
    'table-delete': grid(3, 3, 16, 14) + badge('-'),
    'row-insert': grid(3, 3, 16, 14, hl=[(0, 2, 3, 1)], hlcolor=GREEN) + badge('+'),
    'row-delete': grid(3, 3, 16, 14, hl=[(0, 2, 3, 1)], hlcolor=RED) + badge('-'),
    'cell-insert': grid(3, 3, 16, 14, hl=[(2, 1, 1, 1)], hlcolor=GREEN) + badge('+'),
    'cell-delete': grid(3, 3, 16, 14, hl=[(2, 1, 1, 1)], hlcolor=RED) + badge('-'),
    'cell-merge': f'<rect x="3" y="6" width="18" height="12" rx="1" fill="{PAPER}"/><path d="M12 6v3M12 15v3" /><path d="M6 12h4M18 12h-4" stroke="{ACCENT}"/><path d="M8.5 10l2 2-2 2M15.5 10l-2 2 2 2" stroke="{ACCENT}"/>',
    'cell-split': f'<rect x="3" y="6" width="18" height="12" rx="1" fill="{PAPER}"/><path d="M12 6v12"/><path d="M10 12H5M14 12h5" stroke="{ACCENT}"/><path d="M7 10l-2 2 2 2M17 10l2 2-2 2" stroke="{ACCENT}"/>',
    'form': f'<rect x="3" y="3" width="18" height="18" rx="1.5" fill="{PAPER}"/><path d="M6 7h5"/><rect x="6" y="9" width="12" height="3.5" rx="0.8"/><rect x="12" y="15.5" width="6" height="3" rx="0.8" fill="{ACCENT}" fill-opacity="0.4"/>',
    'input-text': field() + f'<path d="M6 10v4" stroke="{ACCENT}"/>' + text('ab', 13, 14.6, 7, weight='normal'),
    'input-password': field() + ''.join(f'<circle cx="{x}" cy="12" r="1.3" fill="{INK}" stroke="none"/>' for x in (7, 11, 15, 19)),
    'input-file': field(fill='#eceff1') + f'<path d="M15 10v4M13 11.5l2-2 2 2" stroke="{ACCENT}"/><path d="M6 12h5"/>',
    'input-hidden': f'<rect x="2.5" y="8" width="19" height="8" rx="1.5" stroke-dasharray="2.5 2"/><path d="M6 5l12 14" stroke="{RED}"/>',
    'textarea': f'<rect x="3" y="3" width="18" height="18" rx="1.5" fill="{PAPER}"/>' + lines([8, 12, 16], widths=[(6, 16), (6, 16), (6, 12)]) + '<path d="M18.5 6v12" stroke-width="2.2" stroke="#b0bec5"/>',
    'selectbox': f'<rect x="3" y="3" width="18" height="18" rx="1.5" fill="{PAPER}"/><rect x="3.8" y="9" width="16.4" height="5" fill="{ACCENT}" fill-opacity="0.4" stroke="none"/>' + lines([6.5, 11.5, 16.5], widths=[(6, 15)] * 3),
    'dropdown': field() + f'<path d="M16 8v8"/><path d="M17.5 11l1.5 1.5 1.5-1.5" stroke="{ACCENT}"/><path d="M5.5 12h7"/>',
    'button': f'<rect x="2.5" y="7" width="19" height="10" rx="3" fill="#cfd8dc"/>' + text('OK', 12, 15, 7),
    'radio': f'<circle cx="12" cy="12" r="8" fill="{PAPER}"/><circle cx="12" cy="12" r="3.8" fill="{ACCENT}" stroke="none"/>',
    'checkbox': f'<rect x="4" y="4" width="16" height="16" rx="2" fill="{PAPER}"/><path d="M8 12l3 3 5-6" stroke="{ACCENT}" stroke-width="2.2"/>',
    'browser': globe(),
    'edit-browser': globe(11, 11, 7.5) + f'<path d="M13 21l1-3 6-6 2 2-6 6z" fill="{ACCENT}" stroke="{ACCENT}" stroke-width="1"/>',
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, body in ICONS.items():
        with open(os.path.join(OUT, name + '.svg'), 'w') as f:
            f.write(svg(body))
    with open(os.path.join(OUT, '..', 'icons.qrc'), 'w') as f:
        f.write('<RCC>\n  <qresource prefix="/icons">\n')
        for name in sorted(ICONS):
            f.write(f'    <file alias="{name}.svg">icons/{name}.svg</file>\n')
        f.write('  </qresource>\n</RCC>\n')


if __name__ == '__main__':
    main()
