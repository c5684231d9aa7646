"""Reads every SPLINE of a drawing as a second reader draws it.

Usage: check_splines.py DRAWING.dxf HOST_POINTS.txt

HOST_POINTS.txt holds the host's own points on its splines, one per line:
"handle parameter x y z". For every SPLINE of the drawing's model space the
check takes the curve the file gives (its knots and control points, not a
curve fitted again), and reports, one line each:
- a spline without knots and control points, or with counts that do not fit;
- a bounding box or a flattening that fails or gives nothing;
- a host point farther than TOLERANCE from the file's curve at its parameter;
- a fit point farther than TOLERANCE from the file's curve;
- a host spline the drawing does not hold.
Prints the number of splines checked last; exits 1 when anything was reported.
"""
import sys

import ezdxf
from ezdxf import bbox
from ezdxf.math import Vec3

TOLERANCE = 1e-6
SAMPLES_PER_SPAN = 32


def distance_to_curve(curve, point):
    """The distance from the point to the curve: the best of some samples on
    each knot span, refined by Newton's method on (C(t) - p) . C'(t) = 0."""
    knots = sorted(set(curve.knots()))
    lo, hi = knots[0], knots[-1]
    candidates = [lo]
    for a, b in zip(knots, knots[1:]):
        candidates += [a + (b - a) * i / SAMPLES_PER_SPAN for i in range(1, SAMPLES_PER_SPAN + 1)]
    best_t = min(candidates, key=lambda t: curve.point(t).distance(point))
    t = best_t
    for _ in range(60):
        c, d1, d2 = curve.derivative(t, n=2)
        r = c - point
        gp = d1.dot(d1) + r.dot(d2)
        if gp <= 1e-300:
            break
        nxt = min(hi, max(lo, t - r.dot(d1) / gp))
        done = abs(nxt - t) <= 1e-15 * (1.0 + abs(hi))
        t = nxt
        if done:
            break
    return min(curve.point(t).distance(point), curve.point(best_t).distance(point))


def main():
    drawing, host_points = sys.argv[1], sys.argv[2]
    host = {}
    with open(host_points) as lines:
        for line in lines:
            handle, t, x, y, z = line.split()
            host.setdefault(handle.upper(), []).append((float(t), Vec3(float(x), float(y), float(z))))

    doc = ezdxf.readfile(drawing)
    problems = []
    checked = 0
    for spline in doc.modelspace().query('SPLINE'):
        handle = spline.dxf.handle.upper()
        samples = host.pop(handle, [])

        def bad(what):
            problems.append(f'SPLINE {handle}: {what}')

        checked += 1
        control_points, knots, degree = spline.control_points, spline.knots, spline.dxf.degree
        if len(control_points) == 0 or len(knots) != len(control_points) + degree + 1:
            bad(f'{len(knots)} knots and {len(control_points)} control points of degree {degree}')
            continue
        try:
            box = bbox.extents([spline])
            if not box.has_data:
                bad('no bounding box')
        except Exception as error:  # the reader's own failure is the finding
            bad(f'bounding box: {error!r}')
        try:
            if len(list(spline.flattening(0.01))) < 2:
                bad('flattening gives fewer than two points')
        except Exception as error:
            bad(f'flattening: {error!r}')
        try:
            curve = spline.construction_tool()
        except Exception as error:
            bad(f'curve: {error!r}')
            continue
        if not samples:
            bad('no host points')
        for t, point in samples:
            gap = curve.point(t).distance(point)
            if not gap <= TOLERANCE:
                bad(f'at parameter {t!r} the file\'s curve is {gap:.3g} from the host\'s point')
        for index, fit in enumerate(spline.fit_points):
            gap = distance_to_curve(curve, Vec3(fit))
            if not gap <= TOLERANCE:
                bad(f'fit point {index} lies {gap:.3g} from the file\'s curve')
    for handle in host:
        problems.append(f'SPLINE {handle}: the host has it, the drawing does not')
    for problem in problems:
        print(problem)
    print(f'splines: {checked}')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
