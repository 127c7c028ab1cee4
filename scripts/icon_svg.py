#!/usr/bin/env python3
"""Writes Tovrel's icon, the hexagram 地水师 on a tile, as an SVG drawn for one
pixel size: every edge of its six lines falls on the pixel grid, so the small
sizes stay crisp instead of blurring the 64-unit design.

    icon_svg.py SIZE            the desktop icon: a rounded tile with a border
    icon_svg.py SIZE --square   a full-bleed square tile (apple-touch-icon)
    icon_svg.py SIZE --maskable the lines inside the safe zone of a maskable
                                web app icon (the centre circle of 80 %)
"""
import sys

PAPER, BORDER, INK = "#f3ead8", "#8a6d3b", "#7a1f1f"
# 地水师 from the top: 坤 over 坎; True for a solid line.
LINES_FROM_TOP = [False, False, False, False, True, False]


def line_metrics(height):
    """Line thickness and gap, whole pixels, filling `height` as near the
    design's 5 : 3 as they can."""
    best = None
    for thick in range(1, height + 1):
        for gap in range(1, thick + 1):
            used = 6 * thick + 5 * gap
            if used > height:
                continue
            score = (used, -abs(thick / gap - 5 / 3))
            if best is None or score > best[0]:
                best = (score, thick, gap)
    return best[1], best[2]


def icon(size, kind):
    # The lines take the middle 70 % of the height (the design's 45 of 64), or
    # 50 % for a maskable icon, whose corners may be cut away.
    share = 0.5 if kind == "maskable" else 45 / 64
    thick, gap = line_metrics(round(size * share))
    stack = 6 * thick + 5 * gap
    top = (size - stack) // 2
    width = round(size * share * 40 / 45)
    split = max(1, round(width * 6 / 40))
    if (width - split) % 2:
        width += 1
    left = (size - width) // 2
    half = (width - split) // 2

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
           f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">']
    if kind == "tile":
        border = max(1, round(size / 32))
        radius = max(2, round(size * 10 / 64))
        inset = border / 2
        out.append(f'<rect x="{inset}" y="{inset}" width="{size - border}" height="{size - border}" '
                   f'rx="{radius}" fill="{PAPER}" stroke="{BORDER}" stroke-width="{border}" '
                   f'shape-rendering="geometricPrecision"/>')
    else:
        out.append(f'<rect width="{size}" height="{size}" fill="{PAPER}"/>')
    out.append(f'<g fill="{INK}">')
    for i, solid in enumerate(LINES_FROM_TOP):
        y = top + i * (thick + gap)
        if solid:
            out.append(f'<rect x="{left}" y="{y}" width="{width}" height="{thick}"/>')
        else:
            out.append(f'<rect x="{left}" y="{y}" width="{half}" height="{thick}"/>')
            out.append(f'<rect x="{left + width - half}" y="{y}" width="{half}" height="{thick}"/>')
    out.append('</g></svg>')
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    kind = {"--square": "square", "--maskable": "maskable"}.get(sys.argv[2] if len(sys.argv) > 2 else "", "tile")
    sys.stdout.write(icon(int(sys.argv[1]), kind))
