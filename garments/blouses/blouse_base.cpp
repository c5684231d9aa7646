/*
 * Computes and draws the construction of a bodice and its sleeve from named measurements. The
 * calculator fills a table of named points, first the body frame under the base point, then the
 * sleeve from distances measured on that frame. The sketch looks the names up and joins them with
 * lines, arcs and curves. A point must therefore be set before a later formula reads it, and the
 * drawing tables must use the names the calculator sets. Beside the grid data the entity keeps the
 * sleeve colour, which it copies itself and passes on in prepareSketch().
 */
#include "blouse_base.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "appdata.h"
#include "arc_tools.h"
#include "geometry.h"
#include "uige_circle.h"
#include "zcgecurves.h"

namespace {

// The order matters: the listed keys are taken by position, so a key inserted ahead of "_dt1"
// pushes "dK5" out of the listed span unless the count 23 grows with it.
const wchar_t* const kKeys[] = {
    L"ZWo",   L"ot",    L"obt",   L"opx",   L"SyTy",  L"SySvXp", L"SySvXpTp", L"os",    L"DB",    L"SZP",   L"SZT",
    L"SWB",   L"ZPD",   L"ZTG",   L"ZTD",   L"RvNv",  L"dKopx",  L"dKobt",    L"dKpp",  L"dK1",   L"dK3",   L"dK4",
    L"dK5",   L"_dt1",  L"_dt2",  L"_dt3",  L"_dt4",  L"_dt5",   L"_dt6",     L"_dt7",  L"_dt8",  L"_dt9",  L"_dt10",
    L"_dt11", L"_dt12", L"_dt13", L"_dt14", L"_dt15", L"_dt16",  L"_dt17",    L"_dt18", L"_dt19", L"_dt20", L"_dt21",
    L"_dt22", L"_dt23", L"_dt24", L"_dt25", L"_dt26", L"_dt27",  L"_dt28",    L"_dt29", L"_dt30"};
// The body measurements, ease and dart measures: the first 23 keys.
const std::span<const wchar_t* const> kListed(kKeys, 23);

constexpr Adesk::UInt16 kSleeveColorIndex = 11;

ZcCmColor colourOfIndex(Adesk::UInt16 index) {
  ZcCmColor colour;
  colour.setColorIndex(index);
  return colour;
}

}  // namespace

VELMORA_GARMENT_DEFINE(BlouseBase, L"BlouseBase", L"BLOUSEBASE", L"BlouseBase.Entity", makeBlouseBase,
                       {.keys = kKeys, .defaults = &garmentDefaults<BlouseBase_Measurements>,
                        .nameString = L"BlouseBase", .listedKeys = kListed})

// ------------------------------------------------------------- entity

BlouseBase::BlouseBase() { keepLayer4Color(colourOfIndex(kSleeveColorIndex)); }

// Delegating first gives the copy a complete default state, including the default sleeve colour;
// the source's grid data and colour then replace it. The colour is copied in a step of its own,
// here and in the assignment.
BlouseBase::BlouseBase(const BlouseBase& source) : BlouseBase() {
  copyGrid(source);
  keepLayer4Of(source);
}

BlouseBase::~BlouseBase() = default;

BlouseBase& BlouseBase::operator=(const BlouseBase& source) {
  if (this == &source) return *this;
  assignGrid(source);
  keepLayer4Of(source);
  return *this;
}

// A sketch starts with the default colour index, so without this step a colour kept by the entity
// would not reach the sleeve.
void BlouseBase::prepareSketch(BlouseBase_sketch& sketch) const { sketch.setLayer4Color(layer4Color()); }

// ------------------------------------------------------------- calculator

namespace {

// Which of two circle intersections a rule takes.
enum class Pick { kLargerX, kSmallerX };

// An intersection of the full circles about a and b in the drawing plane:
// of two the one the rule picks (equal x: the second the host reports), the
// one point of circles that touch, the first circle's centre when they do
// not meet (a negative or non-finite radius meets nothing), so that the
// figure stays where the garment is.
ZcGePoint3d circleMeeting(const ZcGePoint3d& a, double ra, const ZcGePoint3d& b, double rb, Pick pick) {
  // The radii are tested before a circle is built from them. Example: centres (0, 0) and (0, 6)
  // with both radii 5 meet at (4, 3) and (-4, 3); kLargerX takes the first of these, kSmallerX the
  // second.
  if (!(std::isfinite(ra) && std::isfinite(rb) && ra >= 0.0 && rb >= 0.0)) return a;
  const ZcGeCircArc3d first(a, ZcGeVector3d::kZAxis, ra);
  const ZcGeCircArc3d second(b, ZcGeVector3d::kZAxis, rb);
  int count = 0;
  ZcGePoint3d p1;
  ZcGePoint3d p2;
  if (!first.intersectWith(second, count, p1, p2) || count < 1) return a;
  if (count == 1) return p1;
  const bool firstWins = pick == Pick::kLargerX ? p1.x > p2.x : p1.x < p2.x;
  return firstWins ? p1 : p2;
}

// Of the two points, the one nearer to p (equal distances: the second).
ZcGePoint3d nearerOf(const ZcGePoint3d& p, const std::pair<ZcGePoint3d, ZcGePoint3d>& candidates) {
  ZcGePoint3d out;
  nearerPoint(p, out, &candidates.first, &candidates.second);
  return out;
}

}  // namespace

BlouseBase_calculator::~BlouseBase_calculator() = default;

// With ZWo = 1680, opx = 880 and _dt1 = 0 this is 112 + 88 = 200.
double BlouseBase_calculator::dropSP() { return m(L"ZWo") / 15.0 + 0.1 * m(L"opx") + m(L"_dt1"); }
double BlouseBase_calculator::dropTB() { return 0.1 * m(L"ZWo") + m(L"_dt2"); }
// The three steps from P1 to P4 share out one width: their sum is half of opx plus the whole of
// dKopx, plus _dt4 to _dt6. With opx = 880, dKopx = 80 and no corrections they are 130, 150 and
// 240, together 520 = 440 + 80. A changed factor in one step needs a matching change in another to
// keep that sum.
double BlouseBase_calculator::stepP1P2() { return 0.125 * m(L"opx") + m(L"_dt4") + 0.25 * m(L"dKopx"); }
double BlouseBase_calculator::stepP2P3() { return 0.125 * m(L"opx") + m(L"_dt5") + 0.5 * m(L"dKopx"); }
double BlouseBase_calculator::stepP3P4() { return 0.25 * m(L"opx") + m(L"_dt6") + 0.25 * m(L"dKopx"); }
double BlouseBase_calculator::bustShift() { return 0.1 * m(L"opx") + m(L"dK1"); }
double BlouseBase_calculator::stepSS2() { return 0.2 * m(L"os") + m(L"_dt7"); }
// Unlike the steps above, this measure reads placed points: R and P2 must be set before it is
// called. The same holds for the later measures that take distances.
double BlouseBase_calculator::riseP3R1() { return inPlace().distance(L"R", L"P2") + m(L"_dt10"); }
// Falls as opx grows: 12 for opx = 880, 10 for 960, and 0 at 1360, beyond which it turns negative.
double BlouseBase_calculator::extensionR2() { return (960.0 - m(L"opx")) / 40.0 + 10.0; }
double BlouseBase_calculator::riseP9P11() { return 0.25 * inPlace().distance(L"R", L"P9") + m(L"_dt14"); }
double BlouseBase_calculator::riseP10P13() { return inPlace().distance(L"P9", L"P11") + m(L"_dt15"); }
double BlouseBase_calculator::stepP10P16() { return 0.5 * inPlace().distance(L"P9", L"P10") + m(L"_dt16"); }
double BlouseBase_calculator::stepT1T10() { return inPlace().distance(L"P1", L"P2") / 3.0 + m(L"_dt17"); }
// Half of what the width B1-B4 has beyond the wanted half width, since the front and the back each
// give up one half at the side line. With obt = 960 and dKobt = 20 the wanted width is 500; a
// width of 520 gives 10. A width below the wanted one gives a negative value.
double BlouseBase_calculator::hipExcess() {
  return (inPlace().distance(L"B1", L"B4") - (0.5 * m(L"obt") + m(L"dKobt"))) * 0.5;
}
// The cap is 45 percent of the two armhole heights together, plus _dt18: heights adding up to 400
// give 180.
double BlouseBase_calculator::capHeight() {
  const double s = inPlace().distance(L"R2", L"P9") + inPlace().distance(L"R3", L"P10");
  return 0.5 * s - 0.05 * s + m(L"_dt18");
}
double BlouseBase_calculator::halfNP10ppPlusDt20() { return 0.5 * inPlace().distance(L"N", L"P10pp") + m(L"_dt20"); }
double BlouseBase_calculator::distP2P3PlusDK4() { return inPlace().distance(L"P2", L"P3") + m(L"dK4"); }
double BlouseBase_calculator::halfR4R5PlusDt23() { return 0.5 * inPlace().distance(L"R4", L"R5") + m(L"_dt23"); }
double BlouseBase_calculator::halfR4R5PlusDt24() { return 0.5 * inPlace().distance(L"R4", L"R5") + m(L"_dt24"); }

// The angle, in degrees, of the arc from P16 to P13 that touches the line P9-P16 at P16. Its
// centre K is where the bisector of the chord meets the normal at P16. Example: P9 (200, 0), P16
// (100, 0) and P13 (0, 100) give K (100, 100), radius 100 and chord 141.4, hence 90. When the two
// lines do not meet, or the radius is zero, the result is 0.
double BlouseBase_calculator::valueP13P16() {
  const ZcGePoint3d p9 = storedPoint(L"P9");
  const ZcGePoint3d p13 = storedPoint(L"P13");
  const ZcGePoint3d p16 = storedPoint(L"P16");
  const ZcGeLine3d bisector(::midPoint(p13, p16), (p16 - p13).perpVector());
  const ZcGeLine3d normalAtP16(p16, (p16 - p9).perpVector());
  ZcGePoint3d K;
  if (!bisector.intersectWith(normalAtP16, K, ZcGeContext::gTol)) return 0.0;
  const double k = K.distanceTo(p16);
  const double c = p13.distanceTo(p16);
  if (!(k > 0.0)) return 0.0;
  // Rounding may carry the sine just past 1.
  return radToDeg(2.0 * std::asin(std::clamp(0.5 * c / k, -1.0, 1.0)));
}

// P14, P10pp and P15 must be set first. The negated comparison also sends a NaN to the early
// return. An angle of 90 degrees asks for an arc 90 units long.
ZcGePoint3d BlouseBase_calculator::pointP16pp() {
  const double degrees = valueP13P16();
  // No arc to measure: the arc's start.
  if (!(degrees >= 0.0001)) return storedPoint(L"P14");
  // The number of degrees is the wanted length, as the method has it.
  return ArcEndingPointByStartLengthAndTangent(storedPoint(L"P14"), degrees, storedPoint(L"P10pp"),
                                               storedPoint(L"P15"))
      .endPoint();
}

// Rebuilds the whole table from the base point. Clearing first keeps a point of an earlier run
// from being read, and the order of the steps follows their dependencies, so a step may move only
// after every point it reads.
void BlouseBase_calculator::calculate() {
  clearPoints();
  // The line through X and Y with the horizontal (the vertical) through Z.
  const auto withHorizontal = [this](const wchar_t* x, const wchar_t* y, const wchar_t* z) {
    // The point 1 unit away only gives the second line its direction; the length does not affect
    // the intersection.
    return lineIntersectionNamesPoint(x, y, z, pointLeftOf(z, 1.0));
  };
  const auto withVertical = [this](const wchar_t* x, const wchar_t* y, const wchar_t* z) {
    return lineIntersectionNamesPoint(x, y, z, pointBelow(z, 1.0));
  };

  // The frame below the base point.
  setPoint(L"S", origin());
  setPoint(L"P", pointBelow(L"S", dropSP()));
  setPoint(L"C", pointBetweenNames(L"S", L"P"));
  setPoint(L"T", pointBelow(L"S", m(L"SyTy")));
  setPoint(L"B", pointBelow(L"T", dropTB()));
  setPoint(L"D", pointBelow(L"S", m(L"DB")));
  setPoint(L"T1", pointLeftOf(L"T", m(L"_dt3")));
  setPoint(L"B1", pointLeftOf(L"B", m(L"_dt3")));
  setPoint(L"D1", pointLeftOf(L"D", m(L"_dt3")));

  // The widths on the armpit line, the waist under them and the bust point.
  setPoint(L"P1", withHorizontal(L"S", L"T1", L"P"));
  setPoint(L"P2", pointLeftOf(L"P1", stepP1P2()));
  setPoint(L"P3", pointLeftOf(L"P2", stepP2P3()));
  setPoint(L"P4", pointLeftOf(L"P3", stepP3P4()));
  setPoint(L"P5", pointRightOf(L"P4", bustShift()));
  // P4 lies level with P, so going down by |P T| brings T4 to the height of T.
  setPoint(L"T4", pointBelow(L"P4", inPlace().distance(L"P", L"T")));
  setPoint(L"T5", pointRightOf(L"T4", bustShift()));
  // The rise is the longer measure less the part above the bust: 450 - 280 = 170. P7 then goes
  // back by the same bustShift() that moved T5 away from T4, which puts it on the vertical through
  // P4.
  setPoint(L"P6", pointAbove(L"T5", m(L"SySvXpTp") - m(L"SySvXp")));
  setPoint(L"P7", pointLeftOf(L"P6", bustShift()));

  // Neck and shoulders.
  setPoint(L"S2", pointLeftOf(L"S", stepSS2()));
  setPoint(L"S3", pointAbove(L"S2", m(L"_dt8")));
  setPoint(L"P9", pointBelow(L"P2", m(L"dKpp")));
  setPoint(L"P10", pointLeftOf(L"P9", stepP2P3()));
  // P2 lies level with P, so this one distance puts S1, C1, B2, D2 and T2 on the vertical through
  // P2.
  const double armpitWidth = inPlace().distance(L"P", L"P2");
  setPoint(L"S1", pointLeftOf(L"S", armpitWidth));
  setPoint(L"C1", pointLeftOf(L"C", armpitWidth));
  setPoint(L"B2", pointLeftOf(L"B", armpitWidth));
  setPoint(L"D2", pointLeftOf(L"D", armpitWidth));
  setPoint(L"T2", pointLeftOf(L"T", armpitWidth));
  setPoint(L"R", pointBelow(L"S1", m(L"_dt9")));
  // R stands on the vertical through P2, so with _dt10 = 0 this brings R1 to the height of R.
  setPoint(L"R1", pointAbove(L"P3", riseP3R1()));
  setPoint(L"R2", inPlace().pointAlongNames(L"S3", L"R", inPlace().distance(L"S3", L"R") + extensionR2()));
  // R3 is R1 swung about P10 to the right over a chord of 0.05 opx, 44 for opx = 880. Its distance
  // from P10 therefore stays that of R1.
  setPoint(L"R3", circleMeeting(storedPoint(L"R1"), 0.05 * m(L"opx"), storedPoint(L"P10"),
                                inPlace().distance(L"R1", L"P10"), Pick::kLargerX));
  // The first radius repeats the back shoulder length R2-S3, the second is what remains of SySvXp
  // after the neck width: 280 - 70 = 210 with _dt12 = 0. If the circles do not meet, S4 falls on
  // R3.
  setPoint(L"S4", circleMeeting(storedPoint(L"R3"), inPlace().distance(L"R2", L"S3") + m(L"_dt11"), storedPoint(L"P6"),
                                m(L"SySvXp") - (inPlace().distance(L"S", L"S2") + m(L"_dt12")), Pick::kSmallerX));
  // The external common tangent of the neck circle about S4 and the bust
  // circle about P6, the one whose end on the smaller circle lies nearer the
  // point 60 left of S4 (computed for each of its two ends).
  const auto shoulderTangent = [this] {
    return externalTangentPoints(UIGe_Circle(storedPoint(L"S4"), inPlace().distance(L"S", L"S2")),
                                 UIGe_Circle(storedPoint(L"P6"), inPlace().distance(L"P6", L"P7")),
                                 pointLeftOf(L"S4", 60.0));
  };
  setPoint(L"S5", nearerOf(storedPoint(L"S4"), shoulderTangent()));
  setPoint(L"P8", nearerOf(storedPoint(L"P4"), shoulderTangent()));
  // |S4 S5| is the radius of the neck circle, so with _dt13 = 0 S6 lies as far from S5 along the
  // shoulder line as S4 does across it.
  setPoint(L"S6", inPlace().pointAlongNames(L"S5", L"P8", inPlace().distance(L"S4", L"S5") + m(L"_dt13")));

  // The armhole.
  setPoint(L"P11", pointAbove(L"P9", riseP9P11()));
  setPoint(L"P12", pointLeftOf(L"P11", m(L"_dt25")));
  // P10 is level with P9, so with _dt15 = 0 P13 comes out level with P11.
  setPoint(L"P13", pointAbove(L"P10", riseP10P13()));
  setPoint(L"P16", pointRightOf(L"P10", stepP10P16()));

  // Waist darts, side line, hip and hem.
  setPoint(L"T10", pointLeftOf(L"T1", stepT1T10()));
  setPoint(L"T5pp", pointBelow(L"T5", m(L"ZPD")));
  setPoint(L"T10pp", pointBelow(L"T10", m(L"ZTD")));
  setPoint(L"T10p", pointAbove(L"T10", m(L"ZTG")));
  // The dart width is halved, one half to each side: SZP = 30 puts T5a and T5b 15 from T5. The
  // back dart does the same with SZT.
  setPoint(L"T5a", pointLeftOf(L"T5", 0.5 * m(L"SZP")));
  setPoint(L"T5b", pointRightOf(L"T5", 0.5 * m(L"SZP")));
  setPoint(L"T5p", pointBelow(L"P6", m(L"_dt26")));
  setPoint(L"T9", withVertical(L"T", L"T4", L"P16"));
  const ZcGePoint3d t9 = storedPoint(L"T9");
  // SWB is taken whole on each side, unlike the dart widths: SWB = 15 leaves 30 between T9a and
  // T9b.
  setPoint(L"T9a", ZcGePoint3d(t9.x - m(L"SWB"), t9.y + m(L"_dt30"), t9.z));
  setPoint(L"T9b", ZcGePoint3d(t9.x + m(L"SWB"), t9.y + m(L"_dt30"), t9.z));
  setPoint(L"T10a", pointLeftOf(L"T10", 0.5 * m(L"SZT")));
  setPoint(L"T10b", pointRightOf(L"T10", 0.5 * m(L"SZT")));
  setPoint(L"B3", pointLeftOf(L"B2", stepP2P3()));
  setPoint(L"B4", pointLeftOf(L"B3", stepP3P4()));
  setPoint(L"D3", pointLeftOf(L"D2", stepP2P3()));
  setPoint(L"D4", pointLeftOf(L"D3", stepP3P4()));
  setPoint(L"T3", pointLeftOf(L"T2", stepP2P3()));
  setPoint(L"B5", withVertical(L"B", L"B4", L"P16"));
  setPoint(L"B6", pointRightOf(L"B5", hipExcess()));
  setPoint(L"B7", pointLeftOf(L"B5", hipExcess()));
  setPoint(L"D5", withVertical(L"D", L"D4", L"P16"));
  setPoint(L"D6", pointRightOf(L"D5", hipExcess()));
  setPoint(L"D7", pointLeftOf(L"D5", hipExcess()));

  computeExtraPoints();
}

// Runs last, because the sleeve takes its sizes from the finished armhole. It hangs on P10pp, set
// off from P by _dt27, and has an order of its own: N before T6, R5 before R7, and P14 and P15
// before P16pp.
void BlouseBase_calculator::computeExtraPoints() {
  setPoint(L"P10pp", pointRightOf(L"P", m(L"_dt27")));
  setPoint(L"R4", pointAbove(L"P10pp", capHeight()));
  setPoint(L"N", pointBelow(L"R4", m(L"RvNv") + m(L"dK3")));
  setPoint(L"N1", pointBelow(L"N", m(L"_dt19")));
  setPoint(L"T6", pointBelow(L"P10pp", halfNP10ppPlusDt20()));
  setPoint(L"T6p", pointRightOf(L"T6", m(L"_dt29")));
  setPoint(L"P14", pointAbove(L"P10pp", inPlace().distance(L"P10", L"P13") + m(L"_dt21")));
  setPoint(L"R5", pointRightOf(L"R4", distP2P3PlusDK4()));
  setPoint(L"P10ppp", pointRightOf(L"P10pp", distP2P3PlusDK4()));
  setPoint(L"R6", pointBelow(L"R5", 0.25 * inPlace().distance(L"R4", L"P10pp")));
  setPoint(L"T7", pointRightOf(L"T6", distP2P3PlusDK4()));
  setPoint(L"T8", pointLeftOf(L"T7", m(L"_dt22")));
  // |N N2| is the hem width |T6 T8| - "dK5"; a hem narrower than the drop
  // N-N1 has no such point: the radicand stops at 0 and N2 is N1.
  const double hem = inPlace().distance(L"T6", L"T8") - m(L"dK5");
  // With a hem of 250 and a drop of 70 the root is 240: N2 lies 240 to the right of N1 and 250
  // from N.
  const double drop = inPlace().distance(L"N", L"N1");
  const double radicand = hem * hem - drop * drop;
  setPoint(L"N2", pointRightOf(L"N1", radicand > 0.0 ? std::sqrt(radicand) : 0.0));
  setPoint(L"R7", pointRightOf(L"R4", halfR4R5PlusDt23()));
  setPoint(L"R8", pointBetweenNames(L"R4", L"R7"));
  setPoint(L"R9", pointBetweenNames(L"P14", L"R8"));
  setPoint(L"R6p", inPlace().pointAlongNames(L"R6", L"R7", m(L"_dt28")));
  setPoint(L"P15", pointRightOf(L"P10pp", halfR4R5PlusDt24()));
  setPoint(L"P16pp", pointP16pp());
  // N3 and Np are the points of the hem line N-N2 straight below P16pp and T6p; the sleeve's inner
  // lines end there.
  setPoint(L"N3", inPlace().lineIntersectionNamesPoint(L"N", L"N2", L"P16pp", pointBelow(L"P16pp", 1.0)));
  setPoint(L"Np", inPlace().lineIntersectionNamesPoint(L"N", L"N2", L"T6p", pointBelow(L"T6p", 1.0)));
}

// ------------------------------------------------------------- sketch

namespace {

const TopLine kGridLines[] = {
    {L"S", L"D"},       {L"S", L"S1"},      {L"S2", L"S3"},    {L"S1", L"D2"},    {L"D", L"D4"},
    {L"B", L"B4"},      {L"T", L"T4"},      {L"C", L"C1"},     {L"P3", L"R1"},    {L"P", L"P4"},
    {L"P4", L"D4"},     {L"P5", L"T5pp"},   {L"P8", L"S5"},    {L"S4", L"S5"},    {L"T10pp", L"T10p"},
    {L"P9", L"P10"},    {L"P16", L"B5"},    {L"P13", L"D3"},   {L"T9a", L"T9b"},  {L"P11", L"P12"},
    {L"R4", L"R5"},     {L"R4", L"N1"},     {L"N", L"N2"},     {L"N1", L"N2"},    {L"P10pp", L"P15"},
    {L"P10pp", L"P10ppp"}, {L"P15", L"R6p"}, {L"R6", L"R7"},   {L"R5", L"T7"},    {L"T6", L"T7"},
    {L"P14", L"R8"},    {L"S4", L"P5"},     {L"P10", L"R3"},   {L"P9", L"R2"}};

// These lines leave three gaps in the front outline, S6-S4, R3-P13 and P13-P16, which the arcs of
// drawLayer2() close. The last four pairs form the closed dart around T5.
const TopLine kFrontLines[] = {{L"S4", L"R3"},  {L"S6", L"P8"},  {L"P8", L"P6"},  {L"P6", L"P7"},   {L"P7", L"D4"},
                               {L"D4", L"D7"},  {L"D7", L"B7"},  {L"B7", L"T9a"}, {L"T9a", L"P16"},
                               // the front dart at the waist line
                               {L"T5p", L"T5a"}, {L"T5p", L"T5b"}, {L"T5pp", L"T5a"}, {L"T5pp", L"T5b"}};

const TopLine kBackLines[] = {{L"S", L"T1"},    {L"T1", L"D1"},   {L"D1", L"D6"},    {L"D6", L"B6"},
                              {L"B6", L"T9b"},  {L"T9b", L"P16"}, {L"R2", L"S3"},
                              // the back dart at the waist line
                              {L"T10p", L"T10a"}, {L"T10p", L"T10b"}, {L"T10pp", L"T10a"}, {L"T10pp", L"T10b"}};

const TopLine kSleeveLines[] = {{L"P14", L"R8"}, {L"R6", L"T8"},     {L"T8", L"N2"}, {L"N2", L"Np"},
                                {L"N3", L"P16pp"}, {L"T6p", L"Np"}, {L"T6p", L"P14"}};

// Not every computed point is named in the drawing: D5 to D7, P10ppp, R6p, N3 and Np, for example,
// have no label. A name added here must be one the calculator sets.
const wchar_t* const kLabels[] = {
    L"S",   L"S1",  L"S2",  L"S3",    L"S4",  L"S5",  L"S6",    L"C",   L"C1",  L"P",   L"P1",  L"P2",   L"P3",
    L"P4",  L"P5",  L"P6",  L"P7",    L"P8",  L"P9",  L"P10",   L"P10pp", L"P11", L"P12", L"P13", L"P14", L"P15",
    L"P16", L"P16pp", L"T", L"T1",    L"T2",  L"T3",  L"T4",    L"T5",  L"T5a", L"T5b", L"T5p", L"T5pp", L"T6",
    L"T7",  L"T8",  L"T9",  L"T9a",   L"T9b", L"T10", L"T10p",  L"T10pp", L"T10a", L"T10b", L"B", L"B1", L"B2",
    L"B3",  L"B4",  L"B5",  L"B6",    L"B7",  L"D",   L"D1",    L"D2",  L"D3",  L"D4",  L"R",   L"R1",   L"R2",
    L"R3",  L"R4",  L"R5",  L"R6",    L"R7",  L"R8",  L"R9",    L"N",   L"N1",  L"N2"};

}  // namespace

BlouseBase_sketch::BlouseBase_sketch(ZcDbVoidPtrArray& entitySet)
    : GarmentSketch(entitySet), layer4Color_(colourOfIndex(kSleeveColorIndex)) {}

BlouseBase_sketch::BlouseBase_sketch(ZcGiWorldDraw* worldDraw)
    : GarmentSketch(worldDraw), layer4Color_(colourOfIndex(kSleeveColorIndex)) {}

BlouseBase_sketch::~BlouseBase_sketch() = default;

ZcCmColor BlouseBase_sketch::layer4Color() const { return layer4Color_; }
void BlouseBase_sketch::setLayer4Color(ZcCmColor colour) { layer4Color_ = std::move(colour); }

// The sleeve comes after the base's layers because it changes the colour, and it is left out when
// the grid is not drawn.
void BlouseBase_sketch::draw() {
  DynamicGrid_sketch::draw();
  if (drawsGrid()) drawSleeve();
}

void BlouseBase_sketch::drawLayer1() { drawLinesBetween(kGridLines); }

void BlouseBase_sketch::drawLayer2() {
  DynamicGrid_sketch::drawLayer2();
  drawLinesBetween(kFrontLines);
  const ZcGePoint3d s6 = point(L"S6");
  // The guide point lies from S6 in the direction from S5 to S4, square to the shoulder line,
  // because S5 is where that line touches the circle about S4.
  sketchArcThroughPoint(*this, s6, point(L"S4"), s6 + (point(L"S4") - point(L"S5")));
  const ZcGePoint3d p13 = point(L"P13");
  sketchArcThroughPoint(*this, p13, point(L"R3"), p13 + (point(L"R1") - p13));
  // P10 lies on the horizontal through P9 and P16, the same line that valueP13P16() takes as the
  // tangent at P16.
  sketchArcThroughPoint(*this, point(L"P16"), p13, point(L"P10"));
}

void BlouseBase_sketch::drawLayer3() {
  DynamicGrid_sketch::drawLayer3();
  drawLinesBetween(kBackLines);
  const ZcGePoint3d p16 = point(L"P16");
  // The guide point is level with P16, so the back and front armhole arcs are both led by the
  // horizontal through their common point.
  sketchArcThroughPoint(*this, p16, point(L"P12"), p16 + ZcGeVector3d(10.0, 0.0, 0.0));
  // The back neckline: a quarter of the ellipse about S + (S3 - S2), from S3 to S.
  const ZcGePoint3d s = point(L"S");
  const ZcGePoint3d s3 = point(L"S3");
  // The centre lies straight above S at the height of S3, so the half axes are |S S2| and _dt8.
  // With 70 and 20 the curve runs from 70 left of the centre to 20 below it.
  sketchEllipseArc(*this, s + (s3 - point(L"S2")), s3, s);
}

// The colour is set before any line because the lines and curves after it rely on it; without a
// back-end that step is skipped.
void BlouseBase_sketch::drawSleeve() {
  if (Grid_sketch_context* backEnd = context()) backEnd->setColor(layer4Color_.entityColor());
  drawLinesBetween(kSleeveLines);
  const ZcGePoint3d r9 = point(L"R9");
  sketchArcThroughPoint(*this, r9, point(L"R7"), r9 + (point(L"R8") - r9));
  const ZcGePoint3d r7 = point(L"R7");
  sketchArcThroughPoint(*this, r7, point(L"R6"), r7 + (point(L"R5") - r7));
  const ZcGePoint3d p16pp = point(L"P16pp");
  sketchArcThroughPoint(*this, p16pp, point(L"P14"), point(L"P10pp"));
  const ZcGePoint3d fit[] = {p16pp, ::midPoint(point(L"P15"), point(L"R6p")), point(L"R6")};
  // The curve passes through the midpoint of P15-R6p. Its start vector continues the direction
  // from P10pp to P16pp, and its end vector is the chord from P16pp to R6.
  sketchSpline(*this, fit, p16pp - point(L"P10pp"), point(L"R6") - p16pp);
}

void BlouseBase_sketch::drawPointNames() { drawPointNamesOf(kLabels); }
