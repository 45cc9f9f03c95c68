#!/usr/bin/env python3
"""Writes the bundled maps (maps/*.qmap) from the layouts below.

The maps are drawn, not hand-typed: terrain shapes, bases and their resources
are placed for one side and copied to the others by the map's symmetry, so a
layout stays fair when it is changed. Every map is checked before it is
written (footprints, symmetry, base layout, ground connections); a broken
layout stops the script with a message instead of producing a file.

    python3 maps/tools/generate_maps.py            # rewrite maps/*.qmap
    python3 maps/tools/generate_maps.py --check    # fail if a file is stale
    python3 maps/tools/generate_maps.py --out DIR  # write elsewhere

Standard library only; the output depends on nothing but this file.
"""

import argparse
import math
import os
import sys
from collections import deque

FOOTPRINT = {"s": (4, 3), "m": (2, 1), "g": (4, 2)}
DEPOT = FOOTPRINT["s"]

# Bases follow the game's placement rule: a resource depot keeps 3 tiles away
# from every resource. Real maps put the mineral line right at that distance.
MIN_RESOURCE_GAP = 3
MAX_RESOURCE_GAP = 6
MAX_POCKET_TILES = 64

HEADER = (
    "# {name}: {players} players, {width} x {height} tiles.\n"
    "# Written by maps/tools/generate_maps.py; change the layout there and rerun it\n"
    "# rather than editing this file.\n"
)


# --- symmetries: map a w x h rectangle's top-left tile to its image ----------

def identity(width, height):
    return lambda x, y, w, h: (x, y)


def rotate_half(width, height):
    return lambda x, y, w, h: (width - x - w, height - y - h)


def mirror_x(width, height):
    return lambda x, y, w, h: (width - x - w, y)


def mirror_y(width, height):
    return lambda x, y, w, h: (x, height - y - h)


# --- base layouts ------------------------------------------------------------
# Offsets of resources from the depot place's top-left tile, drawn for a base
# whose back faces the top-left; flip() turns them for other orientations.

# A main in a corner: eight fields arcing round the corner side, the geyser on
# the open right-hand side.
CORNER_MAIN = {
    "m": [(-4, -4), (-2, -5), (0, -4), (-6, -3), (-5, -2), (-6, -1), (-5, 0), (-6, 1)],
    "g": [(7, -1)],
}

# A base against the left edge: a staggered column of seven fields, the
# geyser below the depot.
EDGE_BASE = {
    "m": [(-6, -2), (-5, -1), (-6, 0), (-5, 1), (-6, 2), (-5, 3), (-6, 4)],
    "g": [(1, 6)],
}

# A corner base with seven fields, for third bases.
CORNER_THIRD = {
    "m": [(-3, -4), (-1, -5), (-6, -3), (-5, -2), (-6, -1), (-5, 0), (-6, 1)],
    "g": [(7, 0)],
}


# A base against the top edge: a staggered row of seven fields above the
# depot, the geyser to its left.
TOP_EDGE_BASE = {
    "m": [(-4, -4), (-2, -5), (0, -4), (2, -5), (4, -4), (6, -5), (8, -4)],
    "g": [(-7, 0)],
}


def flip(layout, flip_x=False, flip_y=False):
    """Mirrors a layout about the depot place's centre lines."""
    result = {}
    for kind, offsets in layout.items():
        w, h = FOOTPRINT[kind]
        moved = []
        for ox, oy in offsets:
            nx = DEPOT[0] - (ox + w) if flip_x else ox
            ny = DEPOT[1] - (oy + h) if flip_y else oy
            moved.append((nx, ny))
        result[kind] = moved
    return result


class Base:
    def __init__(self, depot, start, resources):
        self.depot = depot            # top-left tile of the 4x3 place
        self.start = start            # a start location ('s') or an expansion
        self.resources = resources    # [(kind, x, y)]


class MapBuilder:
    def __init__(self, name, short_name, width, height, symmetries):
        self.name = name
        self.short_name = short_name
        self.width = width
        self.height = height
        self.images = [make(width, height) for make in symmetries]
        self.grid = [["."] * width for _ in range(height)]
        self.bases = []
        self.pockets_filled = 0
        # A divided map keeps the starts apart on foot (for tests of ground
        # that cannot be crossed); each start still reaches its own bases.
        self.divided = False

    # Drawing: every operation is applied to all symmetric images at once, so
    # the map stays symmetric whatever order shapes are drawn in.

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def tile(self, x, y, char):
        for image in self.images:
            ix, iy = image(x, y, 1, 1)
            if self.inside(ix, iy):
                self.grid[iy][ix] = char

    def region(self, contains, char):
        """Sets every tile whose centre satisfies contains(cx, cy)."""
        for y in range(self.height):
            for x in range(self.width):
                if contains(x + 0.5, y + 0.5):
                    self.tile(x, y, char)

    def rect(self, x0, y0, x1, y1, char):
        """Inclusive tile rectangle."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.tile(x, y, char)

    def disc(self, cx, cy, radius, char):
        self.region(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2, char)

    def border(self, thickness):
        """The map's edge; drawn last so no later shape opens it."""
        self.region(lambda x, y: min(x, y, self.width - x, self.height - y) < thickness, "#")

    def plateau(self, contains, cliff=2):
        """A cliff line of the given thickness round a high-ground area."""
        def on_cliff(x, y):
            if contains(x, y):
                return False
            return any(contains(x + dx, y + dy)
                       for dx in range(-cliff, cliff + 1) for dy in range(-cliff, cliff + 1))
        self.region(on_cliff, "#")
        self.region(contains, ".")

    def river(self, points, radius, bank):
        """A blocked band along a polyline, with an unbuildable bank beside it."""
        def distance(x, y):
            return min(segment_distance(x, y, a, b) for a, b in zip(points, points[1:]))
        self.region(lambda x, y: radius < distance(x, y) <= radius + bank and self.char_at(x, y) == ".", ":")
        self.region(lambda x, y: distance(x, y) <= radius, "#")

    def wall(self, points, radius=1.5):
        """A low cliff line along a polyline."""
        self.river(points, radius, 0)

    def ford(self, contains):
        """Makes the blocked tiles of an area walkable (unbuildable) ground."""
        self.region(lambda x, y: contains(x, y) and self.char_at(x, y) == "#", ":")

    def char_at(self, x, y):
        return self.grid[int(y)][int(x)]

    def base(self, depot, layout, start):
        """A base and its symmetric copies."""
        dx, dy = depot
        for image in self.images:
            ix, iy = image(dx, dy, *DEPOT)
            resources = []
            for kind, offsets in layout.items():
                w, h = FOOTPRINT[kind]
                for ox, oy in offsets:
                    rx, ry = image(dx + ox, dy + oy, w, h)
                    resources.append((kind, rx, ry))
            # A mirror image of a layout is the mirrored layout round the
            # mirrored depot, so the offsets need no further care.
            self.bases.append(Base((ix, iy), start, resources))

    # Finishing

    def footprints(self):
        """Every footprint as (kind, x, y), reading order."""
        marks = []
        for base in self.bases:
            if base.start:
                marks.append(("s",) + base.depot)
            marks.extend(base.resources)
        return sorted(set(marks), key=lambda m: (m[2], m[1]))

    def clear_footprints(self):
        for kind, x, y in self.footprints():
            w, h = FOOTPRINT[kind]
            for ty in range(y, y + h):
                for tx in range(x, x + w):
                    if not self.inside(tx, ty):
                        fail(self, f"{kind} at ({x}, {y}) reaches past the map edge")
                    if self.grid[ty][tx] == "#":
                        fail(self, f"{kind} at ({x}, {y}) lies on blocked tile ({tx}, {ty})")
                    self.grid[ty][tx] = "."

    def fill_pockets(self):
        """Blocks small ground pockets walled in by cliffs and resources (behind
        mineral lines), as real maps do; a large cut-off area is a layout error."""
        obstacles = self.resource_tiles()
        reached = flood(self, [b.depot for b in self.bases if b.start], obstacles)
        for y in range(self.height):
            for x in range(self.width):
                if self.grid[y][x] == "#" or (x, y) in obstacles or (x, y) in reached:
                    continue
                pocket = flood(self, [(x, y)], obstacles)
                if len(pocket) > MAX_POCKET_TILES:
                    fail(self, f"ground at ({x}, {y}) is cut off ({len(pocket)} tiles)")
                for px, py in pocket:
                    self.grid[py][px] = "#"
                self.pockets_filled += len(pocket)

    def resource_tiles(self):
        tiles = set()
        for kind, x, y in self.footprints():
            if kind != "s":
                w, h = FOOTPRINT[kind]
                tiles.update((tx, ty) for ty in range(y, y + h) for tx in range(x, x + w))
        return tiles

    def rows(self):
        rows = [row[:] for row in self.grid]
        for kind, x, y in self.footprints():
            rows[y][x] = kind
        return ["".join(row) for row in rows]

    def text(self):
        players = sum(1 for b in self.bases if b.start)
        return (HEADER.format(name=self.name, players=players, width=self.width, height=self.height)
                + f"name {self.name}\nsize {self.width} {self.height}\ntiles\n"
                + "\n".join(self.rows()) + "\nend\n")


def segment_distance(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    vx, vy = bx - ax, by - ay
    length = vx * vx + vy * vy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / length))
    return math.hypot(px - (ax + t * vx), py - (ay + t * vy))


def flood(builder, seeds, obstacles):
    """Walkable tiles reachable from the seeds, stepping to the four neighbours."""
    seen = set()
    queue = deque()
    for seed in seeds:
        seen.add(seed)
        queue.append(seed)
    while queue:
        x, y = queue.popleft()
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if (nx, ny) in seen or not builder.inside(nx, ny):
                continue
            if builder.grid[ny][nx] == "#" or (nx, ny) in obstacles:
                continue
            seen.add((nx, ny))
            queue.append((nx, ny))
    return seen


def fail(builder, message):
    sys.exit(f"generate_maps.py: {builder.short_name}: {message}")


# --- checks ------------------------------------------------------------------

def rect_tiles(kind, x, y):
    w, h = FOOTPRINT[kind]
    return [(tx, ty) for ty in range(y, y + h) for tx in range(x, x + w)]


def gap(a, b):
    """Empty tiles between two footprints along the axis that separates them."""
    (ak, ax, ay), (bk, bx, by) = a, b
    aw, ah = FOOTPRINT[ak]
    bw, bh = FOOTPRINT[bk]
    gx = max(bx - (ax + aw), ax - (bx + bw), 0)
    gy = max(by - (ay + ah), ay - (by + bh), 0)
    return max(gx, gy)


def check(builder):
    marks = builder.footprints()
    owner = {}
    for mark in marks:
        for t in rect_tiles(*mark):
            if t in owner:
                fail(builder, f"{mark} overlaps {owner[t]}")
            owner[t] = mark

    for image in builder.images:
        for y in range(builder.height):
            for x in range(builder.width):
                ix, iy = image(x, y, 1, 1)
                if builder.grid[y][x] != builder.grid[iy][ix]:
                    fail(builder, f"terrain at ({x}, {y}) breaks the symmetry")

    resources = [m for m in marks if m[0] != "s"]
    for base in builder.bases:
        depot = ("s",) + base.depot
        for t in rect_tiles(*depot):
            if builder.grid[t[1]][t[0]] != "." or (t in owner and owner[t] != depot):
                fail(builder, f"depot place {base.depot} is not free buildable ground")
        for resource in resources:
            if gap(depot, resource) < MIN_RESOURCE_GAP:
                fail(builder, f"{resource} is too close to the depot place {base.depot}")
        for resource in base.resources:
            if gap(depot, resource) > MAX_RESOURCE_GAP:
                fail(builder, f"{resource} is too far from its depot place {base.depot}")
            check_clear_between(builder, depot, resource)

    # Every start reaches every other, and every resource can be mined from
    # the ground they share, with depot places and resources in the way.
    # On a divided map no start reaches another, and each resource is
    # reached from some start instead.
    obstacles = set(owner)
    starts = [b.depot for b in builder.bases if b.start]
    groups = [flood(builder, ring(builder, ("s",) + start), obstacles)
              for start in (starts if builder.divided else starts[:1])]
    for start in starts:
        reaching = [g for g in groups if any(t in g for t in ring(builder, ("s",) + start))]
        if builder.divided and len(reaching) != 1:
            fail(builder, f"start location {start} is not cut off from the other starts")
        if not reaching:
            fail(builder, f"start location {start} cannot be reached")
    for resource in resources:
        if not any(t in g for g in groups for t in ring(builder, resource)):
            fail(builder, f"{resource} cannot be reached")


def ring(builder, mark):
    """Free walkable tiles next to a footprint."""
    inner = set(rect_tiles(*mark))
    tiles = []
    for tx, ty in inner:
        for nx, ny in ((tx + 1, ty), (tx - 1, ty), (tx, ty + 1), (tx, ty - 1)):
            if (nx, ny) not in inner and builder.inside(nx, ny) and builder.grid[ny][nx] != "#":
                tiles.append((nx, ny))
    return sorted(set(tiles))


def check_clear_between(builder, depot, resource):
    """Buildable ground on the straight line between depot and resource.
    Other fields of the line may stand in the way, as in real mineral lines."""
    dk, dx, dy = depot
    rk, rx, ry = resource
    (dw, dh), (rw, rh) = FOOTPRINT[dk], FOOTPRINT[rk]
    ax, ay = dx + dw / 2, dy + dh / 2
    bx, by = rx + rw / 2, ry + rh / 2
    steps = 64
    for i in range(steps + 1):
        x = ax + (bx - ax) * i / steps
        y = ay + (by - ay) * i / steps
        t = (int(x), int(y))
        if builder.grid[t[1]][t[0]] != ".":
            fail(builder, f"the way from depot {depot[1:]} to {resource} is not clear at {t}")


# --- the maps ----------------------------------------------------------------

def twin_rivers():
    """Two players, 128 x 128. Mains on high ground in the top-left and
    bottom-right corners, each with a ramp down to a natural; two rivers meet
    in a central lake and split the map, crossed at four fords; a third base
    sits in each free corner."""
    m = MapBuilder("Twin Rivers", "twin-rivers", 128, 128, [identity, rotate_half])
    draw_twin_rivers(m)
    return m


def divided_rivers():
    """Twin Rivers with a blocked band across its middle: the two halves,
    each with its main, natural and third, cannot reach each other on foot."""
    m = MapBuilder("Divided Rivers", "divided-rivers", 128, 128, [identity, rotate_half])
    m.divided = True
    draw_twin_rivers(m)
    m.rect(0, 63, 127, 64, "#")
    return m


def draw_twin_rivers(m):
    # The main's high ground and the ramp down towards the natural.
    m.plateau(lambda x, y: x < 33 and y < 29 and x + y < 53)
    m.rect(18, 28, 21, 32, ":")
    # The natural's pocket below the ramp opens to the middle through one choke.
    m.wall([(26, 29), (36, 37), (37, 49)])
    m.wall([(27, 58), (2, 60)])

    # The rivers run from the top and bottom edges into the lake.
    m.disc(64, 64, 10, ":")
    m.river([(86, 0), (82, 16), (76, 32), (70, 46), (64, 64)], 2.6, 1.5)
    m.disc(64, 64, 8.5, "#")
    m.ford(lambda x, y: 12 <= y <= 17 and 74 <= x <= 92)
    m.ford(lambda x, y: 38 <= y <= 43 and 64 <= x <= 82)

    # Rocks in the open ground.
    m.disc(38, 66, 3.2, "#")
    m.disc(27, 86, 2.6, "#")
    m.disc(52, 100, 2.2, "#")
    m.rect(44, 20, 50, 23, ":")
    m.border(2)

    m.base((8, 7), CORNER_MAIN, start=True)
    m.base((8, 40), EDGE_BASE, start=False)
    m.base((8, 114), flip(CORNER_THIRD, flip_y=True), start=False)


def crossroads():
    """Four players, 128 x 128, mirrored both ways. A main in each corner on
    high ground with a ramp to its natural below or above it; ridges between
    neighbouring corners and a lake in the middle leave four roads."""
    m = MapBuilder("Crossroads", "crossroads", 128, 128, [identity, mirror_x, mirror_y, rotate_half])

    m.plateau(lambda x, y: x < 31 and y < 28 and x + y < 50)
    m.rect(20, 27, 23, 31, ":")
    m.wall([(25, 28), (33, 36), (33, 48)])

    # Ridges between the corners, reaching in from the middle of each edge.
    m.region(lambda x, y: abs(x - 64) < 5 and y < 24, "#")
    m.disc(64, 24, 5, "#")
    m.region(lambda x, y: abs(y - 64) < 5 and x < 20, "#")
    m.disc(20, 64, 5, "#")

    m.disc(64, 64, 11, ":")
    m.disc(64, 64, 9, "#")
    m.disc(40, 44, 2.5, "#")
    m.border(2)

    m.base((8, 7), CORNER_MAIN, start=True)
    m.base((8, 39), EDGE_BASE, start=False)
    return m


def pocket_duel():
    """Two players, 64 x 64, for quick games: two corner mains on open ground
    with a few rocks between them."""
    m = MapBuilder("Pocket Duel", "pocket-duel", 64, 64, [identity, rotate_half])
    m.disc(32, 32, 3, "#")
    m.disc(20, 40, 2, "#")
    m.rect(30, 12, 33, 14, ":")
    m.border(2)
    m.base((8, 7), CORNER_MAIN, start=True)
    return m


def four_winds():
    """Four players, 256 x 256, mirrored both ways. A main on high ground in
    each corner with a ramp down to a natural walled in to one choke; a third
    base on each edge and a fourth on the way to the middle; ridges between
    neighbouring corners and a lake in the middle leave four wide roads and a
    ring of narrower paths round the lake."""
    m = MapBuilder("Four Winds", "four-winds", 256, 256, [identity, mirror_x, mirror_y, rotate_half])

    m.plateau(lambda x, y: x < 46 and y < 42 and x + y < 74)
    m.rect(24, 41, 28, 45, ":")
    # The natural's pocket: one choke towards the middle.
    m.wall([(40, 44), (52, 58), (52, 78)])
    m.wall([(44, 90), (2, 92)])

    # Ridges between the corners, reaching in from the middle of each edge.
    m.region(lambda x, y: abs(x - 128) < 6 and y < 44, "#")
    m.disc(128, 44, 6, "#")
    m.region(lambda x, y: abs(y - 128) < 6 and x < 44, "#")
    m.disc(44, 128, 6, "#")

    # The lake, its shore, and cliffs round it that leave narrow paths.
    m.disc(128, 128, 24, ":")
    m.disc(128, 128, 20, "#")
    m.wall([(96, 100), (110, 86)], 2.0)

    # Rocks and unbuildable patches in the open ground.
    m.disc(84, 58, 3.5, "#")
    m.disc(62, 104, 3, "#")
    m.disc(104, 70, 2.5, "#")
    m.rect(70, 30, 80, 36, ":")
    m.rect(24, 112, 32, 118, ":")
    m.border(2)

    m.base((10, 9), CORNER_MAIN, start=True)
    m.base((8, 62), EDGE_BASE, start=False)
    m.base((92, 8), TOP_EDGE_BASE, start=False)
    m.base((8, 104), EDGE_BASE, start=False)
    m.base((78, 80), CORNER_THIRD, start=False)
    return m


MAPS = [twin_rivers, crossroads, pocket_duel, divided_rivers, four_winds]


def build(make):
    builder = make()
    builder.clear_footprints()
    builder.fill_pockets()
    check(builder)
    return builder


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Writes the bundled .qmap maps.")
    parser.add_argument("--out", default=os.path.dirname(here), help="folder to write (default: maps/)")
    parser.add_argument("--check", action="store_true", help="only report files that differ from the layouts")
    args = parser.parse_args()

    stale = []
    for make in MAPS:
        builder = build(make)
        path = os.path.join(args.out, builder.short_name + ".qmap")
        text = builder.text()
        if args.check:
            try:
                with open(path, encoding="ascii", newline="") as f:
                    current = f.read()
            except OSError:
                current = None
            if current != text:
                stale.append(path)
            continue
        with open(path, "w", encoding="ascii", newline="\n") as f:
            f.write(text)
        print(f"{path}: {builder.name}, {builder.width} x {builder.height}, "
              f"{len(builder.bases)} bases, {builder.pockets_filled} pocket tiles blocked")
    if stale:
        sys.exit("out of date: " + ", ".join(stale) + " (rerun maps/tools/generate_maps.py)")


if __name__ == "__main__":
    main()
