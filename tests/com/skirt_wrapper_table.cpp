// The skirt wrappers' rows of the wrapper table (see wrapper_table.h),
// typed from their descriptions: blanks, stops and capitals of the help
// strings as they stand there.
#include <array>

#include "apuzo_skirt_entity.h"
#include "banana_skirt_entity.h"
#include "base_skirt_entity.h"
#include "bell_skirt_entity.h"
#include "circle_skirt_entities.h"
#include "ignatowski_skirt_entity.h"
#include "kowalczyk_skirt_entity.h"
#include "muller_skirt_entity.h"
#include "parafianowicz_skirt_entity.h"
#include "wrapper_table.h"

namespace comtest {

namespace {

// A row for a point property: it has no measurement key and no layer slot. When helpPut is left
// out the row holds null there, not a copy of the getter's text.
Property point(const wchar_t* name, DISPID dispid, PROPCAT category, const wchar_t* helpGet,
               const wchar_t* helpPut = nullptr) {
  return {name, dispid, Kind::kPoint, nullptr, category, false, 1.0, Slot::kNone, helpGet, helpPut};
}
// Every wrapper in the table starts with these two, so DISPIDs 1 and 2 are taken and a skirt's own
// properties start at 3. The category is a parameter because the skirts differ: some rows pass
// -25, others 1. The getter's help for Normal has a blank before its stop and the setter's has
// none; both are compared text, so keep them as typed.
std::vector<Property> points(PROPCAT category) {
  return {point(L"Base", 1, category, L"Get base."), point(L"Normal", 2, category, L"Get normal .", L"Get normal.")};
}
// Name and key are separate because they can differ: Apuzo's DpD1p has the key D'D1', and Banana's
// DS has the key "DS." with a stop.
Property measured(const wchar_t* name, DISPID dispid, const wchar_t* key, const wchar_t* helpGet,
                  const wchar_t* helpPut = nullptr) {
  return {name, dispid, Kind::kMeasurement, key, 2, false, 1.0, Slot::kNone, helpGet, helpPut};
}
// Same kind and category as measured(), but with the read-only flag set and no setter help. Such a
// row counts once, not twice, in the number that closes a wrapper's initializer.
Property readOnly(const wchar_t* name, DISPID dispid, const wchar_t* key, const wchar_t* help) {
  return {name, dispid, Kind::kMeasurement, key, 2, true, 1.0, Slot::kNone, help, nullptr};
}
// Layer properties are tied to their layer by the slot instead of a key, and sit in category 4
// where measurements sit in 2.
Property visibility(const wchar_t* name, DISPID dispid, Slot slot, const wchar_t* help) {
  return {name, dispid, Kind::kVisibility, nullptr, 4, false, 1.0, slot, help, nullptr};
}
// Takes the same slot as the visibility row of its layer; a colour whose slot has no visibility
// row is possible too, as Bell's second and fourth wedges show.
Property colour(const wchar_t* name, DISPID dispid, Slot slot, const wchar_t* help) {
  return {name, dispid, Kind::kColor, nullptr, 4, false, 1.0, slot, help, nullptr};
}

// The three layers as most skirts have them.
std::vector<Property> threeLayers() {
  // The colour's DISPID is the visibility's plus 10, as in 102 and 112 for the front. The texts
  // are uneven on purpose of fidelity: the switches end in a blank, two colours have a blank
  // before the stop and the last has none.
  return {visibility(L"VisConstruction", 101, Slot::kLayer1, L"Włącz/Wyłącz konstrukcję "),
          visibility(L"VisFront", 102, Slot::kLayer2, L"Włącz/Wyłącz przód "),
          visibility(L"VisBack", 103, Slot::kLayer3, L"Włącz/Wyłącz tył "),
          colour(L"ConstructionColor", 111, Slot::kLayer1, L"Kolor konstrukcji ."),
          colour(L"FrontColor", 112, Slot::kLayer2, L"Kolor przodu ."),
          colour(L"BackColor", 113, Slot::kLayer3, L"Kolor tyłu.")};
}

// Appends copies of the parts in the order given, so the property order of a wrapper is the order
// of its parts. Duplicate names or DISPIDs are not detected here.
std::vector<Property> joined(std::initializer_list<std::vector<Property>> parts) {
  std::vector<Property> all;
  for (const std::vector<Property>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The circle skirts' measurements.
std::vector<Property> circleMeasurements() {
  // Shared by the full, half and quarter circle rows, and takes DISPIDs 3 to 5 after the two
  // points. A change here changes all three wrappers.
  return {measured(L"ot", 3, L"ot", L"obwód talii."), measured(L"DS", 4, L"DS", L"długość spódnicy."),
          measured(L"dk", 5, L"dk", L"dodatek konstrukcyjny do obwodu talii")};
}
// The construction and the pattern of the full and half circle skirts.
std::vector<Property> patternLayers(const wchar_t* patternHelp) {
  // Like threeLayers() without the third layer, and with the second one described as the pattern.
  // The help text is a parameter because the full circle's ends in a blank and the half circle's
  // does not.
  return {visibility(L"VisConstruction", 101, Slot::kLayer1, L"Włącz/Wyłącz konstrukcję "),
          visibility(L"VisFront", 102, Slot::kLayer2, patternHelp),
          colour(L"ConstructionColor", 111, Slot::kLayer1, L"Kolor konstrukcji ."),
          colour(L"FrontColor", 112, Slot::kLayer2, L"Kolor formy.")};
}

// Builds the table once, on the first call, and hands out the same vector from then on; the spans
// and pointers given to callers rely on it never changing afterwards. Each block fills one case by
// position, then sets its properties, its absent names and any special fields, and pushes a copy.
// A field set after the push_back would be lost.
const std::vector<WrapperCase>& cases() {
  static const std::vector<WrapperCase> all = [] {
    std::vector<WrapperCase> c;

    // The initializer is positional, so a value left out or swapped moves into a neighbouring
    // field, often without a compile error since many are strings. The closing number agrees with
    // the properties assigned below: two for each writable one and one for each read-only one.
    // Here four writable properties give 8.
    WrapperCase base{"BaseSkirt", &CLSID_BaseSkirt_Entity, &IID_IBaseSkirt_Entity, L"BaseSkirt_Entity",
                     L"IBaseSkirt_Entity", L"BaseSkirt.Entity.1", L"BaseSkirt.Entity", L"BaseSkirt Class",
                     L"BaseSkirt_Entity Class", 2001, L"BaseSkirt", L"Failed to create skirt.", {}, 8};
    // Flag is written out in full because no helper makes a row of its kind. This wrapper has no
    // layer properties at all.
    base.properties = joined({points(-25),
                              {measured(L"ZWo", 3, L"ZWo", L"Wzrost", L"Wzrost."),
                               {L"Flag", 4, Kind::kFlag, nullptr, 2, false, 1.0, Slot::kNone, L"Test VARIANT_BOOL "}}});
    // Names that must not be found on the wrapper. They are chosen close to real ones: here the
    // layer properties that the other skirts have.
    base.absent = {L"VisConstruction", L"ConstructionColor"};
    // This and the following special fields are set for the first two cases alone; the later rows
    // keep the defaults of WrapperCase.
    base.displayNames = DisplayNames::kBaseOnly;
    base.classDisplayName = L"Base skirt";
    base.choices = Choices::kNotAnswered;
    // No other row sets this field or the next.
    base.ownBuild = true;
    base.keepsMeasurements = false;
    c.push_back(base);

    WrapperCase muller{"Muller", &CLSID_BaseSkirtMullerEntity, &IID_IBaseSkirtMullerEntity,
                       L"BaseSkirtMullerEntity", L"IBaseSkirtMullerEntity", L"BaseSkirt_Muller.Entity.1",
                       L"BaseSkirt_Muller.Entity", L"BaseSkirt_Muller Class", L"BaseSkirtMullerEntity class", 2002,
                       L"BaseSkirt_Muller", L"Failed to create skirt.", {}, 40};
    // 2 points, 12 measurements and 6 layer properties are 20 writable ones, hence the 40 above.
    // Adding a measurement means raising that number by two.
    muller.properties = joined(
        {points(-25),
         {measured(L"ZWo", 3, L"ZWo", L"Wzrost", L"Wzrost."), measured(L"ot", 4, L"ot", L"obwód pasa"),
          measured(L"obt", 5, L"obt", L"obwód bioder z uwzględnieniem wypukłości brzucha"),
          measured(L"TB", 6, L"TB", L"wysokość linii bioder (od linii talii); zakres wskazany przez Autora 200-220mm"),
          measured(L"TD", 7, L"TD", L"długość wyrobu odzieżowego"),
          measured(L"dzp", 8, L"dzp", L"długość zaszewki w przodzie; zakres wskazany przez Autora 60-80mm"),
          measured(L"dzt", 9, L"dzt", L"długość zaszewki w tyle; zakres wskazany przez Autora 140-150mm"),
          measured(L"uzp", 10, L"uzp",
                   L"umiejscowienie zaszewki przodu; zakres wskazany przez Autora to 60-80mm odsunięcia zaszewki od "
                   L"boku"),
          measured(L"swb", 11, L"swb", L"wcięcie boku"), measured(L"szt", 12, L"szt", L"szerokość zaszewki tyłu"),
          measured(L"szp", 13, L"szp", L"szerokość zaszewki przodu"),
          measured(L"dk1", 14, L"dk1", L"dodatek konstrukcyjny do szerokości spódnicy na linii bioder")},
         threeLayers()});
    // ZW is a near miss of this wrapper's ZWo; Kowalczyk and Bell use ZW instead.
    muller.absent = {L"ZW", L"dkB"};
    muller.displayNames = DisplayNames::kBaseOnly;
    muller.classDisplayName = L"Base skirt muller";
    muller.choices = Choices::kNone;
    // Together with the low and high values below, set for this row alone.
    muller.cookieValued = 8;
    muller.cookieLow = 1;
    muller.cookieHigh = 2;
    c.push_back(muller);

    WrapperCase parafianowicz{"Parafianowicz", &CLSID_BaseSkirtParafianowiczEntity,
                              &IID_IBaseSkirtParafianowiczEntity, L"BaseSkirtParafianowiczEntity",
                              L"IBaseSkirtParafianowiczEntity", L"BaseSkirt_Parafianowicz.Entity.1",
                              L"BaseSkirt_Parafianowicz.Entity", L"BaseSkirt_Parafianowicz Class",
                              L"BaseSkirtParafianowiczEntity class", 2003, L"BaseSkirt_Parafianowicz",
                              L"Failed to create skirt.", {}, 32};
    // 2 points, 8 measurements and 6 layer properties make 16, hence 32. DISPIDs follow each
    // wrapper's own list: TD is 6 here but 7 for Muller, so rows cannot be copied between skirts
    // unchanged.
    parafianowicz.properties = joined(
        {points(-25),
         {measured(L"ZWo", 3, L"ZWo", L"Wzrost", L"Wzrost."), measured(L"ot", 4, L"ot", L"obwód pasa."),
          measured(L"obt", 5, L"obt", L"obwód bioder z uwzględnieniem wypukłości brzucha"),
          measured(L"TD", 6, L"TD", L"długość wyrobu odzieżowego"),
          measured(L"dzp", 7, L"dzp", L"Długość zaszewki w przodzie"),
          measured(L"dzt", 8, L"dzt", L"Długość zaszewki w tyle"),
          measured(L"dk1", 9, L"dk1", L"dodatek konstrukcyjny do obwodu talii przeznaczony na luz odzieżowy"),
          measured(L"dt1", 10, L"dt1",
                   L"dodatek technologiczny do obwodu talii, przeznaczony na skurcz podczas wszywania paska")},
         threeLayers()});
    parafianowicz.absent = {L"dkB", L"TB"};
    c.push_back(parafianowicz);

    WrapperCase ignatowski{"Ignatowski", &CLSID_BaseSkirtIgnatowskiEntity, &IID_IBaseSkirtIgnatowskiEntity,
                           L"BaseSkirtIgnatowskiEntity", L"IBaseSkirtIgnatowskiEntity",
                           L"BaseSkirt_Ignatowski.Entity.1", L"BaseSkirt_Ignatowski.Entity",
                           L"BaseSkirt_Ignatowski Class", L"BaseSkirtIgnatowskiEntity class", 2004,
                           L"BaseSkirt_Ignatowski", L"Failed to create skirt.", {}, 22};
    ignatowski.properties = joined({points(-25),
                                    {measured(L"ZWo", 3, L"ZWo", L"wzrost"), measured(L"ot", 4, L"ot", L"obwód talii."),
                                     measured(L"ob", 5, L"ob", L"obwód bioder.")},
                                    threeLayers()});
    // The stop in "ob." belongs to the help text, not to the name, so the name with it must fail.
    // obt is the hip measurement's name in Muller and Parafianowicz, while this skirt calls it ob.
    ignatowski.absent = {L"ob.", L"obt"};
    c.push_back(ignatowski);

    WrapperCase kowalczyk{"Kowalczyk", &CLSID_BaseSkirtKowalczykEntity, &IID_IBaseSkirtKowalczykEntity,
                          L"BaseSkirtKowalczykEntity", L"IBaseSkirtKowalczykEntity", L"BaseSkirt_Kowalczyk.Entity.1",
                          L"BaseSkirt_Kowalczyk.Entity", L"BaseSkirt_Kowalczyk Class",
                          L"BaseSkirtKowalczykEntity class", 2005, L"BaseSkirt_Kowalczyk", L"Failed to create skirt.",
                          {}, 32};
    // 12 writable properties (2 points, 4 measurements, 6 for the layers) and 8 read-only ones
    // give 24 + 8 = 32. Turning a row from readOnly to measured would raise the number by one.
    kowalczyk.properties = joined(
        {points(-25),
         {measured(L"ZW", 3, L"ZW", L"Wzrost", L"Wzrost."), measured(L"ot", 4, L"ot", L"obwód pasa."),
          measured(L"ob", 5, L"ob", L"obwód obwód bioder."),
          measured(L"dk1", 6, L"dk1",
                   L"dodatek konstrukcyjny długości spódnicy, gdzie wartość 0mm odpowiada wysokości linii dołu "
                   L"spódnicy na linii kolan"),
          readOnly(L"TB", 7, L"TB", L"wysokość linii bioder"), readOnly(L"TD", 8, L"TD", L"długość spódnicy"),
          readOnly(L"ByBx", 9, L"ByBx", L"szerokość spódnicy na linii bioder"),
          readOnly(L"ByB", 10, L"ByB", L"szerokość tyłu spódnicy na linii bioder"),
          readOnly(L"ByB1", 11, L"ByB1", L"umiejcowienie zaszewki tyłu"),
          readOnly(L"ByB2", 12, L"ByB2", L"umiejcowienie zaszewki przodu"),
          readOnly(L"HTy", 13, L"", L"długość zaszewki w tyle"),
          readOnly(L"HTx", 14, L"", L"długość zaszewki w przodzie")},
         threeLayers()});
    kowalczyk.absent = {L"ZWo"};
    c.push_back(kowalczyk);

    // The class name does not follow the program id: ApuzoSkirt.Entity wraps BaseSkirt_Apuzo.
    WrapperCase apuzo{"Apuzo", &CLSID_ApuzoSkirtEntity, &IID_IApuzoSkirtEntity, L"ApuzoSkirtEntity",
                      L"IApuzoSkirtEntity", L"ApuzoSkirt.Entity.1", L"ApuzoSkirt.Entity", L"ApuzoSkirt.Entity Class",
                      L"ApuzoSkirtEntity class", 2006, L"BaseSkirt_Apuzo", L"Failed to create skirt.", {}, 32};
    // The last measurement's key contains apostrophes, which an identifier cannot hold, so its
    // property is spelled DpD1p. DD1 is a different measurement, the back dart instead of the
    // front one.
    apuzo.properties = joined(
        {points(1),
         {measured(L"AB", 3, L"AB", L"wysokość linii bioder od linii talii D'D1' - długość zaszewki przodu"),
          measured(L"AC", 4, L"AC", L"Długość spódnicy"), measured(L"ot", 5, L"ot", L"obwód talii"),
          measured(L"ob", 6, L"ob", L"obwód bioder"), measured(L"DD1", 7, L"DD1", L"długość zaszewki tyłu"),
          measured(L"CF", 8, L"CF", L"szerokość zakładki tyłu"), measured(L"FF1", 9, L"FF1", L"długość zakładki tyłu"),
          measured(L"DpD1p", 10, L"D'D1'", L"długość zaszewki przodu")},
         threeLayers()});
    // A mix of the two real names DD1 and DpD1p, so a loose match of names would be caught.
    apuzo.absent = {L"DD1p"};
    c.push_back(apuzo);

    WrapperCase full{"FullCircle", &CLSID_FullCircleSkirtEntity, &IID_IFullCircleSkirtEntity,
                     L"FullCircleSkirtEntity", L"IFullCircleSkirtEntity", L"FullCircle_Skirt.Entity.1",
                     L"FullCircle_Skirt.Entity", L"FullCircle_Skirt.Entity Class", L"FullCircleSkirtEntity class",
                     2007, L"FullCircle_Skirt", L"Failed to create skirt.", {}, 18};
    // 2 points, 3 measurements and 4 layer properties make 9, hence 18. This is the one circle
    // skirt whose points are in category -25.
    full.properties = joined({points(-25), circleMeasurements(), patternLayers(L"Włącz/Wyłącz formę ")});
    // The pattern has no back layer, so its two properties must be missing. DS has no stop in its
    // name or key here, unlike Banana's key.
    full.absent = {L"VisBack", L"BackColor", L"DS."};
    c.push_back(full);

    WrapperCase half{"HalfCircle", &CLSID_HalfCircleSkirtEntity, &IID_IHalfCircleSkirtEntity,
                     L"HalfCircleSkirtEntity", L"IHalfCircleSkirtEntity", L"HalfCircle_Skirt.Entity.1",
                     L"HalfCircle_Skirt.Entity", L"HalfCircle_Skirt.Entity Class", L"HalfCircleSkirtEntity class",
                     2008, L"HalfCircle_Skirt", L"Failed to create skirt.", {}, 18};
    // Differs from the full circle in two small ways that are easy to lose when copying: the
    // points' category and the missing blank at the end of the pattern's help.
    half.properties = joined({points(1), circleMeasurements(), patternLayers(L"Włącz/Wyłącz formę")});
    half.absent = {L"VisBack", L"BackColor", L"DS."};
    c.push_back(half);

    WrapperCase quarter{"QuarterCircle", &CLSID_QuarterCircleSkirtEntity, &IID_IQuarterCircleSkirtEntity,
                        L"QuarterCircleSkirtEntity", L"IQuarterCircleSkirtEntity", L"QuarterCircle_Skirt.Entity.1",
                        L"QuarterCircle_Skirt.Entity", L"QuarterCircle_Skirt.Entity Class",
                        L"QuarterCircleSkirtEntity class", 2009, L"QuarterCircle_Skirt", L"Failed to create skirt.",
                        {}, 22};
    // Has a separate front and back, so it takes threeLayers() and gets two more properties than
    // the other circle skirts: 11, hence 22.
    quarter.properties = joined({points(1), circleMeasurements(), threeLayers()});
    quarter.absent = {L"DS."};
    c.push_back(quarter);

    // The two words change places between the program id, Banana_Skirt, and the wrapped class,
    // Skirt_Banana; Bell does the same.
    WrapperCase banana{"Banana", &CLSID_BananaSkirtEntity, &IID_IBananaSkirtEntity, L"BananaSkirtEntity",
                       L"IBananaSkirtEntity", L"Banana_Skirt.Entity.1", L"Banana_Skirt.Entity",
                       L"Banana_Skirt.Entity Class", L"BananaSkirtEntity class", 2010, L"Skirt_Banana",
                       L"Failed to create skirt.", {}, 22};
    // The layers are typed out because there is a front but no back, and the front is not
    // described as a pattern as in patternLayers(). DS keeps a plain name while its key carries a
    // stop.
    banana.properties = joined(
        {points(1),
         {measured(L"ZWo", 3, L"ZWo", L"wzrost"), measured(L"ot", 4, L"ot", L"obwód talii."),
          measured(L"obt", 5, L"obt", L"obwód bioder."),
          measured(L"obt2", 6, L"obt2",
                   L"obwód nad biodrami (obwód mierzyć pomiędzy obwodem talii a obwodem bioder właściwym)."),
          measured(L"DS", 7, L"DS.", L"długość spódnicy."),
          visibility(L"VisConstruction", 101, Slot::kLayer1, L"Włącz/Wyłącz konstrukcję "),
          visibility(L"VisFront", 102, Slot::kLayer2, L"Włącz/Wyłącz przód "),
          colour(L"ConstructionColor", 111, Slot::kLayer1, L"Kolor konstrukcji ."),
          colour(L"FrontColor", 112, Slot::kLayer2, L"Kolor przodu .")}});
    banana.absent = {L"VisBack", L"BackColor", L"ZW", L"_dt1"};
    c.push_back(banana);

    WrapperCase bell{"Bell", &CLSID_BellSkirtEntity, &IID_IBellSkirtEntity, L"BellSkirtEntity", L"IBellSkirtEntity",
                     L"Bell_Skirt.Entity.1", L"Bell_Skirt.Entity", L"Bell_Skirt.Entity Class",
                     L"BellSkirtEntity class", 2011, L"Skirt_Bell", L"Failed to create skirt.", {}, 30};
    // threeLayers() does not fit: there are five colours for three switches. Wedge2Color takes
    // 113, which moves BackColor to 114, so the rule that a colour is its switch plus 10 fails for
    // the back (103 and 114). 2 points, 5 measurements, 3 switches and 5 colours make 15, hence
    // 30.
    bell.properties = joined(
        {points(1),
         {measured(L"ZW", 3, L"ZW", L"wzrost"), measured(L"ot", 4, L"ot", L""),
          measured(L"ob", 5, L"ob", L"obwód bioder."),
          measured(L"dk1", 6, L"dk1", L"dodatek konst. do długości spódnicy."),
          measured(L"dk2", 7, L"dk2", L"poszerzenie klinów na dole spódnicy."),
          visibility(L"VisConstruction", 101, Slot::kLayer1, L"Włącz/Wyłącz konstrukcję "),
          visibility(L"VisFront", 102, Slot::kLayer2, L"Włącz/Wyłącz przód "),
          visibility(L"VisBack", 103, Slot::kLayer3, L"Włącz/Wyłącz tył "),
          colour(L"ConstructionColor", 111, Slot::kLayer1, L"Kolor konstrukcji ."),
          colour(L"FrontColor", 112, Slot::kLayer2, L"Kolor klina 1."),
          colour(L"Wedge2Color", 113, Slot::kWedge2, L"Kolor klina 2 ."),
          colour(L"BackColor", 114, Slot::kLayer3, L"Kolor klina 3 ."),
          colour(L"Wedge4Color", 115, Slot::kWedge4, L"Kolor klina 4.")}});
    // Wedges 1 and 3 have no property under their own number: the help texts show that FrontColor
    // and BackColor stand for them.
    bell.absent = {L"ZWo", L"Wedge1Color", L"Wedge3Color", L"_dt1"};
    c.push_back(bell);
    return c;
  }();
  return all;
}

}  // namespace

// A view of the static table, not a copy, so it stays valid for the rest of the program.
std::span<const WrapperCase> skirtWrapperCases() { return cases(); }

// The pointers lead into the static table, so they stay valid and callers must not free them. The
// rows come from skirtWrapperCases() alone, in its order.
std::vector<const WrapperCase*> allWrapperCases() {
  std::vector<const WrapperCase*> all;
  for (const WrapperCase& c : skirtWrapperCases()) all.push_back(&c);
  return all;
}

// The first eleven names are in the order of cases(); the trousers, blouses and dress follow. The
// array is static so that the returned span does not outlive it. Its size is fixed at 23: an extra
// name fails to compile, but a removed one leaves a null at the end unless the size is lowered
// too.
std::span<const wchar_t* const> typeLibraryInterfaceOrder() {
  static constexpr std::array<const wchar_t*, 23> kOrder{
      L"IBaseSkirt_Entity",          L"IBaseSkirtMullerEntity",      L"IBaseSkirtParafianowiczEntity",
      L"IBaseSkirtIgnatowskiEntity", L"IBaseSkirtKowalczykEntity",   L"IApuzoSkirtEntity",
      L"IFullCircleSkirtEntity",     L"IHalfCircleSkirtEntity",      L"IQuarterCircleSkirtEntity",
      L"IBananaSkirtEntity",         L"IBellSkirtEntity",            L"IMullerTrousersEntity",
      L"ITrousersParafianowiczEntity", L"ITrousersAldrichEntity",    L"ITrousersLegginsEntity",
      L"ITrousersJeansEntity",       L"IBlouseBaseEntity",           L"IBlouseSimpleEntity",
      L"IKimonoEntity",              L"IShirtBaseEntity",            L"INoTuckEntity",
      L"IPrincesseEntity",           L"IDressBaseEntity"};
  return kOrder;
}

// Gives -1 for a slot without a colour. 0 is a real result, for the first layer, so callers have
// to compare with -1 and not test for zero. On Bell this gives 41, 11, 142 and 140 for wedges 1 to
// 4.
int defaultColorIndex(Slot slot) {
  switch (slot) {
    case Slot::kLayer1: return 0;
    case Slot::kLayer2: return 41;
    case Slot::kLayer3: return 142;
    case Slot::kWedge2: return 11;
    case Slot::kWedge4: return 140;
    // Listed instead of a default label, so a compiler that warns about unhandled enumerators can
    // point out a new slot.
    case Slot::kNone: break;
  }
  return -1;
}

}  // namespace comtest
