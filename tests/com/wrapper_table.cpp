// The rows of the wrapper table (see wrapper_table.h), typed from the
// wrappers' descriptions: blanks, stops, capitals and misspellings of the
// help strings as they stand there.
#include <algorithm>
#include <array>
#include <string>

#include "apuzo_skirt_entity.h"
#include "banana_skirt_entity.h"
#include "base_skirt_entity.h"
#include "bell_skirt_entity.h"
#include "blouse_base_entity.h"
#include "blouse_simple_entity.h"
#include "circle_skirt_entities.h"
#include "dress_base_entity.h"
#include "ignatowski_skirt_entity.h"
#include "kimono_entity.h"
#include "kowalczyk_skirt_entity.h"
#include "muller_skirt_entity.h"
#include "muller_trousers_entity.h"
#include "notuck_entity.h"
#include "parafianowicz_skirt_entity.h"
#include "princesse_entity.h"
#include "shirt_base_entity.h"
#include "trousers_aldrich_entity.h"
#include "trousers_jeans_entity.h"
#include "trousers_leggins_entity.h"
#include "trousers_parafianowicz_entity.h"
#include "wrapper_table.h"

namespace comtest {

namespace {

// Builds one table of expected facts for 23 COM wrappers: their ids, names, failure messages,
// properties and help texts. Small helpers turn a name, a dispid and a help text into a Property,
// the layer helpers and joined() string those into one list per wrapper, and cases() appends each
// finished row to a static vector on first use. The functions after the unnamed namespace hand out
// that one vector as a span, as pointers or as a single row found by its label, without copying
// rows. typeLibraryInterfaceOrder() is typed separately and has to name the same interfaces as the
// rows, while defaultColorIndex() gives the colour expected for a slot.
Property point(const wchar_t* name, DISPID dispid, PROPCAT category, const wchar_t* helpGet,
               const wchar_t* helpPut = nullptr) {
  return {name, dispid, Kind::kPoint, nullptr, category, false, 1.0, Slot::kNone, helpGet, helpPut};
}
// The category is a parameter because the rows differ: the first five skirts and the full circle
// skirt pass -25, the other rows pass 1. Dispids 1 and 2 are used up here for every row, so
// measurements start at 3. Normal needs two help texts because its get has a blank before the stop
// and its put has none.
std::vector<Property> points(PROPCAT category) {
  return {point(L"Base", 1, category, L"Get base."), point(L"Normal", 2, category, L"Get normal .", L"Get normal.")};
}
// Name and key are passed apart because they can differ in capitals or punctuation: the trousers'
// property ob has the key "ob.", and dk1 goes with dk1, DK1 or dK1 depending on the row. Pass
// helpPut only where the put's wording differs from the get's. The factor is fixed at 1.0, so a
// property with another factor, such as Shrink of the leggings, has to be written out in full.
Property measured(const wchar_t* name, DISPID dispid, const wchar_t* key, const wchar_t* helpGet,
                  const wchar_t* helpPut = nullptr) {
  return {name, dispid, Kind::kMeasurement, key, 2, false, 1.0, Slot::kNone, helpGet, helpPut};
}
// Differs from measured() in the true flag and in taking no put help. A property made here counts
// as one accessor in its row's total, where one made by measured() counts as two.
Property readOnly(const wchar_t* name, DISPID dispid, const wchar_t* key, const wchar_t* help) {
  return {name, dispid, Kind::kMeasurement, key, 2, true, 1.0, Slot::kNone, help, nullptr};
}
// A flag is tied to a Slot and not to a measurement key, so the key is null. Category 4 is shared
// with colour() and keeps the layer properties apart from the measurements in category 2.
Property visibility(const wchar_t* name, DISPID dispid, Slot slot, const wchar_t* help) {
  return {name, dispid, Kind::kVisibility, nullptr, 4, false, 1.0, slot, help, nullptr};
}
// The slot is also what defaultColorIndex() switches on, so a wrong slot here changes the default
// colour expected for the property even when its name and dispid are right.
Property colour(const wchar_t* name, DISPID dispid, Slot slot, const wchar_t* help) {
  return {name, dispid, Kind::kColor, nullptr, 4, false, 1.0, slot, help, nullptr};
}

// The three layers as most wrappers have them.
std::vector<Property> threeLayers() {
  // The flags come first and the colours after them, and sleeveLayers() relies on that order when
  // it inserts by position. Flags count up from 101 and colours from 111, so a layer's two dispids
  // lie ten apart: the front has 102 and 112.
  return {visibility(L"VisConstruction", 101, Slot::kLayer1, L"Włącz/Wyłącz konstrukcję "),
          visibility(L"VisFront", 102, Slot::kLayer2, L"Włącz/Wyłącz przód "),
          visibility(L"VisBack", 103, Slot::kLayer3, L"Włącz/Wyłącz tył "),
          colour(L"ConstructionColor", 111, Slot::kLayer1, L"Kolor konstrukcji ."),
          colour(L"FrontColor", 112, Slot::kLayer2, L"Kolor przodu ."),
          colour(L"BackColor", 113, Slot::kLayer3, L"Kolor tyłu.")};
}
// ... as the Muller and Parafianowicz trousers have them (no blank at the
// end of the front's and back's flags nor before the stop of the
// construction's and front's colours).
std::vector<Property> tightLayers() {
  // Names, dispids, slots and order match threeLayers(); four help texts differ, by one blank
  // each. The construction's flag still ends in a blank and the back's colour reads the same in
  // both, so the two lists cannot be swapped or merged without changing the expected texts.
  return {visibility(L"VisConstruction", 101, Slot::kLayer1, L"Włącz/Wyłącz konstrukcję "),
          visibility(L"VisFront", 102, Slot::kLayer2, L"Włącz/Wyłącz przód"),
          visibility(L"VisBack", 103, Slot::kLayer3, L"Włącz/Wyłącz tył"),
          colour(L"ConstructionColor", 111, Slot::kLayer1, L"Kolor konstrukcji."),
          colour(L"FrontColor", 112, Slot::kLayer2, L"Kolor przodu."),
          colour(L"BackColor", 113, Slot::kLayer3, L"Kolor tyłu.")};
}
// ... with the sleeve's flag and colour of the base and simple blouses.
std::vector<Property> sleeveLayers() {
  std::vector<Property> layers = threeLayers();
  // Position 3 is just after the three flags, so the sleeve's flag lands before the first colour
  // and the dispids run 101 to 104, then 111 to 114. If threeLayers() gains or loses a flag, this
  // offset has to move with it.
  layers.insert(layers.begin() + 3, visibility(L"VisSleeve", 104, Slot::kSleeve, L"Włącz/Wyłącz rękaw "));
  // The colour goes to the end, which is its place in dispid order. Both sleeve entries use
  // kSleeve, the one slot whose default colour is read from the row and not from a fixed number.
  layers.push_back(colour(L"SleeveColor", 114, Slot::kSleeve, L"Kolor rękawa."));
  return layers;
}
// The first two layers (construction and front) of the banana skirt and the leggings.
std::vector<Property> twoLayers() {
  // There is no back layer, so 103 and 113 stay unused and the colours keep 111 and 112 instead of
  // closing the gap. A row with this list has two properties, and so four accessors, fewer than
  // one with threeLayers().
  return {visibility(L"VisConstruction", 101, Slot::kLayer1, L"Włącz/Wyłącz konstrukcję "),
          visibility(L"VisFront", 102, Slot::kLayer2, L"Włącz/Wyłącz przód "),
          colour(L"ConstructionColor", 111, Slot::kLayer1, L"Kolor konstrukcji ."),
          colour(L"FrontColor", 112, Slot::kLayer2, L"Kolor przodu .")};
}

// Each part is a list of its own, so a call can mix helper results with a braced list of single
// properties. The order of the parts is the order of the result, and an empty part adds nothing.
// Nothing is sorted or merged: a dispid used in two parts would appear twice, so the rows have to
// keep their number ranges apart.
std::vector<Property> joined(std::initializer_list<std::vector<Property>> parts) {
  std::vector<Property> all;
  // The parts are copied, not moved, because the elements of an initializer_list are const. The
  // copies make the result independent of the temporaries in the call.
  for (const std::vector<Property>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The circle skirts' measurements.
std::vector<Property> circleMeasurements() {
  // The key of DS has no stop here, while the banana skirt uses "DS." for a property of the same
  // name. The circle skirts' rows list "DS." as absent to hold that difference.
  return {measured(L"ot", 3, L"ot", L"obwód talii."), measured(L"DS", 4, L"DS", L"długość spódnicy."),
          measured(L"dk", 5, L"dk", L"dodatek konstrukcyjny do obwodu talii")};
}
// The construction and the pattern of the full and half circle skirts.
std::vector<Property> patternLayers(const wchar_t* patternHelp) {
  // The caller supplies the front flag's text because the two rows that use it differ by one blank
  // at the end. The property is still called VisFront and sits in kLayer2, although its texts
  // speak of the pattern ("forma") and not of the front.
  return {visibility(L"VisConstruction", 101, Slot::kLayer1, L"Włącz/Wyłącz konstrukcję "),
          visibility(L"VisFront", 102, Slot::kLayer2, patternHelp),
          colour(L"ConstructionColor", 111, Slot::kLayer1, L"Kolor konstrukcji ."),
          colour(L"FrontColor", 112, Slot::kLayer2, L"Kolor formy.")};
}

// Returns a reference to the one vector, so that the spans, pointers and references given out
// below all refer to the same rows.
const std::vector<WrapperCase>& cases() {
  // A function-local static is built on the first call and only once, even with several threads.
  // It can therefore be used while statics of other translation units are still being set up, for
  // instance when tests are registered by parameter. Being const, the vector never reallocates
  // afterwards, which keeps the addresses of its rows valid.
  static const std::vector<WrapperCase> all = [] {
    // Rows are appended in the same order as the names in typeLibraryInterfaceOrder(), from the
    // base skirt to the base dress. A new wrapper needs a row here and a name there.
    std::vector<WrapperCase> c;

    // The skirts.
    WrapperCase base{"BaseSkirt", &CLSID_BaseSkirt_Entity, &IID_IBaseSkirt_Entity, L"BaseSkirt_Entity",
                     L"IBaseSkirt_Entity", L"BaseSkirt.Entity.1", L"BaseSkirt.Entity", L"BaseSkirt Class",
                     L"BaseSkirt_Entity Class", 2001, L"BaseSkirt", L"Failed to create skirt.",
                     &CBaseSkirt_Entity::GetOPMPropertyMap, {}, 8};
    // The number closing each row's initialiser, 8 here, equals the accessors of the list: two for
    // a writable property and one for a read-only one. Four writable properties give 4 x 2 = 8.
    // Adding or removing a property therefore means changing that number as well. Flag is written
    // out in full because no helper makes a kFlag property.
    base.properties = joined({points(-25),
                              {measured(L"ZWo", 3, L"ZWo", L"Wzrost", L"Wzrost."),
                               {L"Flag", 4, Kind::kFlag, nullptr, 2, false, 1.0, Slot::kNone, L"Test VARIANT_BOOL "}}});
    // The settings from here to the push are exceptions of this row. A row that leaves such a
    // field alone keeps the value WrapperCase gives it, so a change of those defaults reaches the
    // rows that say nothing. The Muller skirt is the other row that sets displayNames,
    // classDisplayName and choices.
    base.displayNames = DisplayNames::kBaseOnly;
    base.classDisplayName = L"Base skirt";
    base.choices = Choices::kNotAnswered;
    // No other row sets this field or keepsMeasurements, so tests that branch on either treat the
    // base skirt as a case of its own.
    base.ownBuild = true;
    base.keepsMeasurements = false;
    // push_back stores a copy, so every field has to be set before this line; a later change to
    // the local variable would not reach the table.
    c.push_back(base);

    // The names cannot be worked out from one another and have to be typed: the class is
    // BaseSkirtMullerEntity, but the ProgID is BaseSkirt_Muller.Entity. The form ending in .1 is
    // the versioned ProgID, the one without it is version-independent. From this row on the
    // entity's description ends in a small "class", where the base skirt has "Class".
    WrapperCase muller{"Muller", &CLSID_BaseSkirtMullerEntity, &IID_IBaseSkirtMullerEntity,
                       L"BaseSkirtMullerEntity", L"IBaseSkirtMullerEntity", L"BaseSkirt_Muller.Entity.1",
                       L"BaseSkirt_Muller.Entity", L"BaseSkirt_Muller Class", L"BaseSkirtMullerEntity class", 2002,
                       L"BaseSkirt_Muller", L"Failed to create skirt.", &CBaseSkirtMullerEntity::GetOPMPropertyMap,
                       {}, 40};
    // Two points, twelve measurements and six layer properties make 20, all writable, hence the 40
    // in the initialiser. Several help texts quote a range, such as 60-80mm for dzp; it is part of
    // the text and sets no limit in this table.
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
    // Names that resemble real ones but do not belong to this wrapper. ZW, for example, is the
    // height's name in the Kowalczyk and bell skirts, where this row has ZWo, so a mix-up between
    // the rows would show.
    muller.absent = {L"ZW", L"dkB"};
    muller.displayNames = DisplayNames::kBaseOnly;
    muller.classDisplayName = L"Base skirt muller";
    muller.choices = Choices::kNone;
    // The three cookie fields are filled in this row alone. Tests that read them for another
    // wrapper get the defaults of WrapperCase.
    muller.cookieValued = 8;
    muller.cookieLow = 1;
    muller.cookieHigh = 2;
    // The same three keys stand in the list above as writable measurements with dispids 11 to 13.
    // Being derived does not make them read-only here, so each still counts for two accessors.
    muller.derivedKeys = {L"swb", L"szt", L"szp"};
    c.push_back(muller);

    // The label is the bare name for the skirt; the trousers of the same name are labelled
    // TrousersParafianowicz. wrapperCase() compares whole labels, so the two do not collide.
    WrapperCase parafianowicz{"Parafianowicz", &CLSID_BaseSkirtParafianowiczEntity,
                              &IID_IBaseSkirtParafianowiczEntity, L"BaseSkirtParafianowiczEntity",
                              L"IBaseSkirtParafianowiczEntity", L"BaseSkirt_Parafianowicz.Entity.1",
                              L"BaseSkirt_Parafianowicz.Entity", L"BaseSkirt_Parafianowicz Class",
                              L"BaseSkirtParafianowiczEntity class", 2003, L"BaseSkirt_Parafianowicz",
                              L"Failed to create skirt.", &CBaseSkirtParafianowiczEntity::GetOPMPropertyMap, {}, 32};
    // There is no TB here, so dispids cannot be carried over from the Muller row by name: TD is 6
    // instead of 7 and dk1 is 9 instead of 14. With two points and six layer properties the eight
    // measurements give 16 properties and 32 accessors.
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
    // TB belongs to the Muller skirt, the row this one resembles most, so listing it catches a
    // measurement copied across by mistake.
    parafianowicz.absent = {L"dkB", L"TB"};
    c.push_back(parafianowicz);

    WrapperCase ignatowski{"Ignatowski", &CLSID_BaseSkirtIgnatowskiEntity, &IID_IBaseSkirtIgnatowskiEntity,
                           L"BaseSkirtIgnatowskiEntity", L"IBaseSkirtIgnatowskiEntity",
                           L"BaseSkirt_Ignatowski.Entity.1", L"BaseSkirt_Ignatowski.Entity",
                           L"BaseSkirt_Ignatowski Class", L"BaseSkirtIgnatowskiEntity class", 2004,
                           L"BaseSkirt_Ignatowski", L"Failed to create skirt.",
                           &CBaseSkirtIgnatowskiEntity::GetOPMPropertyMap, {}, 22};
    // ZWo has a single help text in small letters, where the rows before it have "Wzrost" for the
    // get and "Wzrost." for the put. Eleven writable properties make the 22 of the initialiser.
    ignatowski.properties = joined({points(-25),
                                    {measured(L"ZWo", 3, L"ZWo", L"wzrost"), measured(L"ot", 4, L"ot", L"obwód talii."),
                                     measured(L"ob", 5, L"ob", L"obwód bioder.")},
                                    threeLayers()});
    // Hip circumference appears in the table as ob with the key "ob", as ob with the key "ob." and
    // as obt. This row uses the first, and the other two spellings are listed as absent.
    ignatowski.absent = {L"ob.", L"obt"};
    c.push_back(ignatowski);

    // The closing 32 is not twice the number of properties in this row, because it mixes writable
    // and read-only ones.
    WrapperCase kowalczyk{"Kowalczyk", &CLSID_BaseSkirtKowalczykEntity, &IID_IBaseSkirtKowalczykEntity,
                          L"BaseSkirtKowalczykEntity", L"IBaseSkirtKowalczykEntity", L"BaseSkirt_Kowalczyk.Entity.1",
                          L"BaseSkirt_Kowalczyk.Entity", L"BaseSkirt_Kowalczyk Class",
                          L"BaseSkirtKowalczykEntity class", 2005, L"BaseSkirt_Kowalczyk", L"Failed to create skirt.",
                          &CBaseSkirtKowalczykEntity::GetOPMPropertyMap, {}, 32};
    // The list holds 20 properties. The two points, four measured() entries and six layer
    // properties are writable and give 12 x 2 = 24 accessors; the eight readOnly() entries add one
    // each, which makes 32. Turning a read-only entry into a measured one raises the total by one.
    // Repeated words and misspellings in the help texts are part of the expected text.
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
    // The height is called ZW here and not ZWo as in the four rows before it, so the more common
    // name must not be found.
    kowalczyk.absent = {L"ZWo"};
    c.push_back(kowalczyk);

    // The name after the number is BaseSkirt_Apuzo, while the class and the ProgID begin with
    // ApuzoSkirt. Neither form can be derived from the other.
    WrapperCase apuzo{"Apuzo", &CLSID_ApuzoSkirtEntity, &IID_IApuzoSkirtEntity, L"ApuzoSkirtEntity",
                      L"IApuzoSkirtEntity", L"ApuzoSkirt.Entity.1", L"ApuzoSkirt.Entity", L"ApuzoSkirt.Entity Class",
                      L"ApuzoSkirtEntity class", 2006, L"BaseSkirt_Apuzo", L"Failed to create skirt.",
                      &CApuzoSkirtEntity::GetOPMPropertyMap, {}, 32};
    // DpD1p shows why name and key are separate: the key D'D1' has apostrophes, which an
    // identifier cannot contain, so the property spells each one as a p. It is the front dart's
    // length, while DD1 with dispid 7 is the back dart's.
    apuzo.properties = joined(
        {points(1),
         {measured(L"AB", 3, L"AB", L"wysokość linii bioder od linii talii D'D1' - długość zaszewki przodu"),
          measured(L"AC", 4, L"AC", L"Długość spódnicy"), measured(L"ot", 5, L"ot", L"obwód talii"),
          measured(L"ob", 6, L"ob", L"obwód bioder"), measured(L"DD1", 7, L"DD1", L"długość zaszewki tyłu"),
          measured(L"CF", 8, L"CF", L"szerokość zakładki tyłu"), measured(L"FF1", 9, L"FF1", L"długość zakładki tyłu"),
          measured(L"DpD1p", 10, L"D'D1'", L"długość zaszewki przodu")},
         threeLayers()});
    // DD1p lies between the real names DD1 and DpD1p, so it catches an apostrophe dropped from the
    // front or moved to the back.
    apuzo.absent = {L"DD1p"};
    c.push_back(apuzo);

    WrapperCase full{"FullCircle", &CLSID_FullCircleSkirtEntity, &IID_IFullCircleSkirtEntity,
                     L"FullCircleSkirtEntity", L"IFullCircleSkirtEntity", L"FullCircle_Skirt.Entity.1",
                     L"FullCircle_Skirt.Entity", L"FullCircle_Skirt.Entity Class", L"FullCircleSkirtEntity class",
                     2007, L"FullCircle_Skirt", L"Failed to create skirt.", &CFullCircleSkirtEntity::GetOPMPropertyMap,
                     {}, 18};
    // The pattern flag's text ends in a blank here and has none in the half circle row. Two
    // points, three measurements and four layer properties give 9 x 2 = 18 accessors.
    full.properties = joined({points(-25), circleMeasurements(), patternLayers(L"Włącz/Wyłącz formę ")});
    full.absent = {L"DS."};
    c.push_back(full);

    WrapperCase half{"HalfCircle", &CLSID_HalfCircleSkirtEntity, &IID_IHalfCircleSkirtEntity,
                     L"HalfCircleSkirtEntity", L"IHalfCircleSkirtEntity", L"HalfCircle_Skirt.Entity.1",
                     L"HalfCircle_Skirt.Entity", L"HalfCircle_Skirt.Entity Class", L"HalfCircleSkirtEntity class",
                     2008, L"HalfCircle_Skirt", L"Failed to create skirt.", &CHalfCircleSkirtEntity::GetOPMPropertyMap,
                     {}, 18};
    // Differs from the full circle skirt in two small ways that are easy to lose when copying: the
    // points are in category 1 instead of -25, and the pattern flag's text has no blank at the
    // end.
    half.properties = joined({points(1), circleMeasurements(), patternLayers(L"Włącz/Wyłącz formę")});
    half.absent = {L"DS."};
    c.push_back(half);

    WrapperCase quarter{"QuarterCircle", &CLSID_QuarterCircleSkirtEntity, &IID_IQuarterCircleSkirtEntity,
                        L"QuarterCircleSkirtEntity", L"IQuarterCircleSkirtEntity", L"QuarterCircle_Skirt.Entity.1",
                        L"QuarterCircle_Skirt.Entity", L"QuarterCircle_Skirt.Entity Class",
                        L"QuarterCircleSkirtEntity class", 2009, L"QuarterCircle_Skirt", L"Failed to create skirt.",
                        &CQuarterCircleSkirtEntity::GetOPMPropertyMap, {}, 22};
    // Unlike the full and half circle skirts, this one has front and back layers of its own, so it
    // takes threeLayers(). The two extra properties raise the total from 18 to 22.
    quarter.properties = joined({points(1), circleMeasurements(), threeLayers()});
    quarter.absent = {L"DS."};
    c.push_back(quarter);

    // The words change places between the names: the ProgID begins with Banana_Skirt, the name
    // after the number is Skirt_Banana. The bell skirt does the same.
    WrapperCase banana{"Banana", &CLSID_BananaSkirtEntity, &IID_IBananaSkirtEntity, L"BananaSkirtEntity",
                       L"IBananaSkirtEntity", L"Banana_Skirt.Entity.1", L"Banana_Skirt.Entity",
                       L"Banana_Skirt.Entity Class", L"BananaSkirtEntity class", 2010, L"Skirt_Banana",
                       L"Failed to create skirt.", &CBananaSkirtEntity::GetOPMPropertyMap, {}, 22};
    // DS has the key "DS." with a stop, unlike the circle skirts. With only two layers the list
    // has 2 + 5 + 4 = 11 properties, hence 22.
    banana.properties = joined(
        {points(1),
         {measured(L"ZWo", 3, L"ZWo", L"wzrost"), measured(L"ot", 4, L"ot", L"obwód talii."),
          measured(L"obt", 5, L"obt", L"obwód bioder."),
          measured(L"obt2", 6, L"obt2",
                   L"obwód nad biodrami (obwód mierzyć pomiędzy obwodem talii a obwodem bioder właściwym)."),
          measured(L"DS", 7, L"DS.", L"długość spódnicy.")},
         twoLayers()});
    banana.absent = {L"ZW"};
    c.push_back(banana);

    WrapperCase bell{"Bell", &CLSID_BellSkirtEntity, &IID_IBellSkirtEntity, L"BellSkirtEntity", L"IBellSkirtEntity",
                     L"Bell_Skirt.Entity.1", L"Bell_Skirt.Entity", L"Bell_Skirt.Entity Class",
                     L"BellSkirtEntity class", 2011, L"Skirt_Bell", L"Failed to create skirt.",
                     &CBellSkirtEntity::GetOPMPropertyMap, {}, 30};
    // The layers are written out because no helper fits: there are three flags but five colours.
    // Wedges 1 and 3 use the usual names FrontColor and BackColor with kLayer2 and kLayer3, while
    // wedges 2 and 4 have slots of their own and no flag. Wedge2Color takes 113, which pushes
    // BackColor to 114 where other rows have it at 113. The total is 15 x 2 = 30.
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
    // Wedges 1 and 3 are reached as FrontColor and BackColor, so colours numbered for them must
    // not exist even though Wedge2Color and Wedge4Color do.
    bell.absent = {L"ZWo", L"Wedge1Color", L"Wedge3Color"};
    c.push_back(bell);

    // The trousers, blouses, shirt, kimono and dress.
    WrapperCase mullerTrousers{"MullerTrousers", &CLSID_MullerTrousersEntity, &IID_IMullerTrousersEntity,
                               L"MullerTrousersEntity", L"IMullerTrousersEntity", L"BaseTrousers_Muller.Entity.1",
                               L"BaseTrousers_Muller.Entity", L"BaseTrousers_Muller.Entity Class",
                               L"MullerTrousersEntity class", 2012, L"BaseTrousers_Muller",
                               L"Failed to create Base Trousers.", &CMullerTrousersEntity::GetOPMPropertyMap, {}, 70};
    // The longest list of the table: 27 measurements with dispids 3 to 29 without a gap, so 2 + 27
    // + 6 = 35 properties and 70 accessors. A measurement put in the middle would shift every
    // dispid after it. Two keys differ from their names: ob has "ob." and dk1 has "DK1".
    mullerTrousers.properties = joined(
        {points(1),
         {measured(L"ot", 3, L"ot", L"obwód talii."),
          measured(L"ob", 4, L"ob.", L"obwód bioder."),
          measured(L"obp", 5, L"obp", L"szerokość bioder dla przedniej nogawki."),
          measured(L"obt", 6, L"obt", L"szerokość biodr dla tylnej nogawki."),
          measured(L"ZTv", 7, L"ZTv", L"zewnętrzna długość nogi."),
          measured(L"ZUo", 8, L"ZUo", L"wewnętrzna długość nogi."),
          measured(L"ND", 9, L"ND", L"obwód dołu nogawki."),
          measured(L"WT", 10, L"WT", L"wysokość linii talii."),
          measured(L"WS", 11, L"WS",
                   L"wysokość siedzenia (wymiar od linii talii do podstawy na siedząco, lub wg tabeli wymiarów "
                   L"Mullera)."),
          measured(L"WD", 12, L"WD", L"wysokość linii dołu."),
          measured(L"dk1", 13, L"DK1", L"dodatek konstrukcyjny do szerokości podkroju przodu."),
          measured(L"WPD", 14, L"WPD", L"wysokość prostopadłości nogawek na dole (kąt prosty od linii dołu)."),
          measured(L"MPP1", 15, L"MPP1",
                   L"modelowanie podkroju przodu na wysokości linii talii (odchylenie środka przodu spodni)."),
          measured(L"MPP2", 16, L"MPP2",
                   L"modelowanie podkroju przodu na wysokości linii talii (podwyższenie środka przodu spodni)."),
          measured(L"MLT", 17, L"MLT", L"modelowanie linii talii."),
          measured(L"GZP", 18, L"GZP", L"głębokość zaszewki przodu."),
          measured(L"DT", 19, L"DT", L"dodatek technologiczny dla wdawania podczas wszywania paska."),
          measured(L"DK3", 20, L"DK3", L"dodatek konstrukcyjny do podwyższenia łuku biodrowego na linii talii."),
          measured(L"MLK", 21, L"MLK", L"modelowanie nogawki na linii kolan."),
          measured(L"ZP", 22, L"ZP", L"długość zaszewki przodu."),
          measured(L"LZT", 23, L"LZT", L"odchylenie linii środka tyłu - liia zaprasowania (kant)."),
          measured(L"LBT", 24, L"LBT", L"wyznaznie pozycji linii bioder na tylnej nogawce."),
          measured(L"DK4", 25, L"DK4",
                   L"dodatek konstrukcyjny do wysokości szczytu podkroju tylnej części nogawki (w zalezności od "
                   L"kształtu pośladków)."),
          measured(L"MPT", 26, L"MPT", L"modelowanie podkroju tyłu na wysokości linii talii."),
          measured(L"GZT", 27, L"GZT", L"głębokość zaszewki tyłu."),
          measured(L"ZT", 28, L"ZT", L"długość zaszewki tyłu."),
          measured(L"DK6", 29, L"DK6", L"dodatek konstrukcyjny długości wewnętrznej linii nogawki tyłu.")},
         tightLayers()});
    // No absent names are given for this row or for any after it, so a test of absent names finds
    // nothing to try there beyond the default of WrapperCase.
    c.push_back(mullerTrousers);

    WrapperCase parafianowiczTrousers{"TrousersParafianowicz", &CLSID_TrousersParafianowiczEntity,
                                      &IID_ITrousersParafianowiczEntity, L"TrousersParafianowiczEntity",
                                      L"ITrousersParafianowiczEntity", L"BaseTrousers_Parafianowicz.Entity.1",
                                      L"BaseTrousers_Parafianowicz.Entity", L"BaseTrousers_Parafianowicz.Entity Class",
                                      L"TrousersParafianowiczEntity class", 2013, L"BaseTrousers_Parafianowicz",
                                      L"Failed to create Base Trousers.",
                                      &CTrousersParafianowiczEntity::GetOPMPropertyMap, {}, 40};
    // The property dk has the key "DK", while the circle skirts use "dk" for the same name; the
    // property's spelling stays the same across the table and the key carries the difference. This
    // row takes tightLayers(), like the Muller trousers but unlike the Aldrich ones and the jeans.
    parafianowiczTrousers.properties = joined(
        {points(1),
         {measured(L"ZWo", 3, L"ZWo", L"wzrost."),
          measured(L"ot", 4, L"ot", L"obwód talii."),
          measured(L"obt", 5, L"obt", L"obwód bioder z uwzględnieniem wypukłości brzucha."),
          measured(L"ZTv", 6, L"ZTv", L"wysokość talii - zewnętrzna długość nogi."),
          measured(L"ZUo", 7, L"ZUo", L"wyskość krocza - wewnętrzna długość nogi."),
          measured(L"ZKo", 8, L"ZKo", L"wysokość kolana (mierzona od podstawy)."),
          measured(L"SN", 9, L"SN", L"szerokość nogawki dołem."),
          measured(L"SP", 10, L"SP", L"szerokość paska."),
          measured(L"a", 11, L"a", L"szerokość nogawki na linii kolan."),
          measured(L"ZP", 12, L"ZP", L"długość zaszewki przodu."),
          measured(L"ZT", 13, L"ZT", L"długość zaszewki tyłu."),
          measured(L"dk", 14, L"DK",
                   L"dodatek konstrukcyjne do wyliczenia zebrania w zaszewkach, na który składa się: wyrównanie "
                   L"linii podkroju talii + luz w obwodzi talii + dodatek technologczny do wszywania paska.")},
         tightLayers()});
    c.push_back(parafianowiczTrousers);

    // The failure message is shared with the Muller and Parafianowicz trousers, so it does not
    // tell these three wrappers apart; the leggings and the jeans have messages of their own.
    WrapperCase aldrich{"TrousersAldrich", &CLSID_TrousersAldrichEntity, &IID_ITrousersAldrichEntity,
                        L"TrousersAldrichEntity", L"ITrousersAldrichEntity", L"BaseTrousers_Aldrich.Entity.1",
                        L"BaseTrousers_Aldrich.Entity", L"BaseTrousers_Aldrich.Entity Class",
                        L"TrousersAldrichEntity class", 2014, L"BaseTrousers_Aldrich",
                        L"Failed to create Base Trousers.", &CTrousersAldrichEntity::GetOPMPropertyMap, {}, 28};
    // The stops are uneven within the list: the first two help texts end in one and the other four
    // do not. Fourteen writable properties make 28.
    aldrich.properties = joined(
        {points(1),
         {measured(L"ot", 3, L"ot", L"obwód talii."),
          measured(L"ob", 4, L"ob.", L"obwód bioder."),
          measured(L"WB", 5, L"WB", L"wysokość linii bioder (mierzona od linii talii)"),
          measured(L"WS", 6, L"WS",
                   L"wysokość siedzenia (mierzona od linii talii do podstawy, na siedząco, lub z tabeli wymiarów wg "
                   L"W. Aldrich)"),
          measured(L"ZTv", 7, L"ZTv", L"zewnętrzna długość nogawki"),
          measured(L"SN", 8, L"SN", L"szerokość dołu nogawki")},
         threeLayers()});
    c.push_back(aldrich);

    WrapperCase leggins{"TrousersLeggins", &CLSID_TrousersLegginsEntity, &IID_ITrousersLegginsEntity,
                        L"TrousersLegginsEntity", L"ITrousersLegginsEntity", L"Leggins.Entity.1", L"Leggins.Entity",
                        L"Leggins.Entity Class", L"TrousersLegginsEntity class", 2015, L"Leggins",
                        L"Failed to create Leggins.", &CTrousersLegginsEntity::GetOPMPropertyMap, {}, 40};
    // Several keys begin with a small d where the property has a capital: DK3 goes with "dK3" and
    // DT with "dT". Shrink is written out because its factor is 100.0 and not 1.0. Its help asks
    // for a value in %, and a factor of 100 relates 5 % to 0.05. The rest of its fields are those
    // measured() would set. Only construction and front layers follow, so the total is 2 + 14 + 4
    // = 20 properties and 40 accessors.
    leggins.properties = joined(
        {points(1),
         {measured(L"ot", 3, L"ot", L"obwód talii."),
          measured(L"ob", 4, L"ob.", L"obwód bioder."),
          measured(L"ol", 5, L"ol", L"obwód łydki."),
          measured(L"oh", 6, L"oh", L"obwód kostki."),
          measured(L"ZTv", 7, L"ZTv", L"zewnętrzna długość nogi."),
          measured(L"ZUo", 8, L"ZUo", L"wewnętrzna długość nogi."),
          measured(L"WS", 9, L"WS",
                   L"wysokość siedzenia (wymiar od linii talii do podstawy na siedząco, lub z listy wymiarów wg "
                   L"Mullera)."),
          measured(L"WL", 10, L"WL", L"wysokość łydki (mierzona od linii kolan; miejsce nawiększego obwodu)."),
          measured(L"WD", 11, L"WD", L"wysokość dołu nogawki (mierzona od podstawy)."),
          measured(L"dk1", 12, L"dK1", L"dodatek konstrukcyjny do szerokości podkroju przodu."),
          measured(L"dk2", 13, L"dK2", L"szczyt podkroju tyłu na linii talii."),
          measured(L"DK3", 14, L"dK3", L"podyższenie łuku biodrowego."),
          measured(L"DT", 15, L"dT", L"dodatek technologiczny na wyskość gumy w talii."),
          {L"Shrink", 16, Kind::kMeasurement, L"Shrink", 2, false, 100.0, Slot::kNone,
           L"wykurcz na elastyczność podaj wartość w % ."}},
         twoLayers()});
    c.push_back(leggins);

    WrapperCase jeans{"TrousersJeans", &CLSID_TrousersJeansEntity, &IID_ITrousersJeansEntity, L"TrousersJeansEntity",
                      L"ITrousersJeansEntity", L"Jeans.Entity.1", L"Jeans.Entity", L"Jeans.Entity Class",
                      L"TrousersJeansEntity class", 2016, L"Jeans", L"Failed to create Jeans.",
                      &CTrousersJeansEntity::GetOPMPropertyMap, {}, 42};
    // Some names are shared with the Parafianowicz trousers but mean something else: dk with the
    // key "DK" is the depth of the centre back's cut here, and an allowance for the darts there.
    // The dispids differ too, dk being 10 here and 14 there.
    jeans.properties = joined(
        {points(1),
         {measured(L"ZWo", 3, L"ZWo", L"wzrost"),
          measured(L"ot", 4, L"ot", L"obwód talii."),
          measured(L"obt", 5, L"obt", L"obwód bioder."),
          measured(L"ZTv", 6, L"ZTv", L"wysokość talii - zewnętrzna długość nogi."),
          measured(L"ZUo", 7, L"ZUo", L"wyskość krocza - wewnętrzna długość nogi."),
          measured(L"ZKo", 8, L"ZKo", L"wysokość kolana (mierzona od podstawy)."),
          measured(L"SN", 9, L"SN", L"szerokość nogawki dołem."),
          measured(L"dk", 10, L"DK", L"wielkość wcięcia środka tyłu."),
          measured(L"a", 11, L"a", L"szerokość nogawki na linii kolan"),
          measured(L"SKT", 12, L"SKT", L"szerokość kieszeni tyłu."),
          measured(L"PKT", 13, L"PKT", L"położenie kieszeni tyłu."),
          measured(L"SKP", 14, L"SKP", L"szerokość kieszeni przodu"),
          measured(L"GKP", 15, L"GKP", L"głębokość kieszeni przodu.")},
         threeLayers()});
    c.push_back(jeans);

    // The numbers do not follow the order of the rows at this point: this blouse has 2018 and the
    // simple blouse after it 2017. The order is that of the interface list, so sorting the rows by
    // number would break the match.
    WrapperCase blouseBase{"BlouseBase", &CLSID_BlouseBaseEntity, &IID_IBlouseBaseEntity, L"BlouseBaseEntity",
                           L"IBlouseBaseEntity", L"BlouseBase.Entity.1", L"BlouseBase.Entity",
                           L"BlouseBase.Entity Class", L"BlouseBaseEntity class", 2018, L"BlouseBase",
                           L"Failed to create Base blouse.", &CBlouseBaseEntity::GetOPMPropertyMap, {}, 66};
    // szp, szt and swb also occur in the Muller skirt, but there their keys are in small letters
    // and here they are SZP, SZT and SWB. The sleeve adds a flag and a colour, so 2 + 23 + 8 = 33
    // properties give 66 accessors.
    blouseBase.properties = joined(
        {points(1),
         {measured(L"ZWo", 3, L"ZWo", L"wzrost"),
          measured(L"opx", 4, L"opx", L"obwód klatki piersiowej"),
          measured(L"dKopx", 5, L"dKopx",
                   L"dodatek konstrukcyjny do obwodu klatki piersiowej przeznaczony na luz odzieżowy"),
          measured(L"ot", 6, L"ot", L"obwód talii."),
          measured(L"obt", 7, L"obt", L"obwód bioder z uwzględnieniem wypukłości brzucha"),
          measured(L"dKobt", 8, L"dKobt", L"dodatek konstrukcyjny do obwodu bioder przeznaczony na luz odzieżowy"),
          measured(L"SyTy", 9, L"SyTy", L"łuk długości pleców"),
          measured(L"SySvXp", 10, L"SySvXp", L"łuk długości przodu do piersi"),
          measured(L"SySvXpTp", 11, L"SySvXpTp", L"łuk długości przodu przez piersi"),
          measured(L"os", 12, L"os", L"obwód szyi"),
          measured(L"dk1", 13, L"dK1", L"dodatek konstrukcyjny do szerokości międzypiersiowej"),
          measured(L"dKpp", 14, L"dKpp", L"dodatek konstrukcyjny na pogłębienie pachy"),
          measured(L"DB", 15, L"DB", L"długość wyrobu odzieżowego"),
          measured(L"szp", 16, L"SZP", L"szerokość zszewki w przodzie na linii talii"),
          measured(L"szt", 17, L"SZT", L"szerokość zszewki w tyle na linii talii"),
          measured(L"swb", 18, L"SWB", L"szerokość wcięcia bocznego na linii talii"),
          measured(L"ZPD", 19, L"ZPD", L"regulacja długości zaszewki przodu w dół"),
          measured(L"ZTG", 20, L"ZTG", L"regulacja długości zaszewki tyłu w górę"),
          measured(L"ZTD", 21, L"ZTD", L"regulacja długości zaszewki tyłu w dół"),
          measured(L"RvNv", 22, L"RvNv", L"długość ręki"),
          measured(L"DK3", 23, L"dK3", L"dodatek konstrukcyjny do długości rękawa"),
          measured(L"DK4", 24, L"dK4", L"dodatek konstrukcyjny do szerokości rękawa"),
          measured(L"dK5", 25, L"dK5",
                   L"wielkość zwęźająca szerokość rękawa na linii dołu, względem szerokości na linii łokcia")},
         sleeveLayers()});
    // The sleeve's default colour, which defaultColorIndex() returns for kSleeve. It is set in
    // this row only; the simple blouse has a sleeve as well and keeps the default of WrapperCase.
    blouseBase.sleeveColour = 11;
    c.push_back(blouseBase);

    WrapperCase blouseSimple{"BlouseSimple", &CLSID_BlouseSimpleEntity, &IID_IBlouseSimpleEntity, L"BlouseSimpleEntity",
                             L"IBlouseSimpleEntity", L"BlouseSimple.Entity.1", L"BlouseSimple.Entity",
                             L"BlouseSimple.Entity Class", L"BlouseSimpleEntity class", 2017, L"BlouseSimple",
                             L"Failed to create Simple Blouse.", &CBlouseSimpleEntity::GetOPMPropertyMap, {}, 44};
    // The same names can carry another meaning than in the base blouse: DK3 sets the hem line here
    // and lengthens the sleeve there. Help texts therefore cannot be shared by name. Twelve
    // measurements with the eight sleeve and layer properties and the two points make 22, so 44.
    blouseSimple.properties = joined(
        {points(1),
         {measured(L"ZWo", 3, L"ZWo", L"wzrost"),
          measured(L"opx", 4, L"opx", L"obwód obwód klatki piersiowej."),
          measured(L"ot", 5, L"ot", L"obwód talii."),
          measured(L"obt", 6, L"obt", L"obwód bioder."),
          measured(L"RvRv", 7, L"RvRv", L"szerokość ramion."),
          measured(L"dk1", 8, L"dK1", L"obniżenie szwu barkowego tyłu."),
          measured(L"dk2", 9, L"dK2", L"umiejscowienie zaszewki w szwie barkowym."),
          measured(L"DK3", 10, L"dK3", L"wyznaczenie linii dołu bluzki (pomiar od linii talii."),
          measured(L"DK4", 11, L"dK4", L"odległość szwu rękawa od linii środka"),
          measured(L"RX1", 12, L"RX1", L"promień okręgu dla punktu szczytu piersiwego, określający skrócenie zaszewki"),
          measured(L"RvN", 13, L"RvN", L"długość rękawa"),
          measured(L"SDR", 14, L"SDR", L"szerokość dołu rękawa")},
         sleeveLayers()});
    c.push_back(blouseSimple);

    WrapperCase kimono{"Kimono", &CLSID_KimonoEntity, &IID_IKimonoEntity, L"KimonoEntity", L"IKimonoEntity",
                       L"Kimono.Entity.1", L"Kimono.Entity", L"Kimono.Entity Class", L"KimonoEntity class", 2021,
                       L"Kimono", L"Failed to create Kimono.", &CKimonoEntity::GetOPMPropertyMap, {}, 40};
    // KNR is an angle but is entered like the lengths, with the same kind, category and factor of
    // 1.0. The apostrophes around łódka belong to the expected help texts.
    kimono.properties = joined(
        {points(1),
         {measured(L"ZWo", 3, L"ZWo", L"wzrost"),
          measured(L"opx", 4, L"opx", L"obwód klatki piersiowej"),
          measured(L"os", 5, L"os", L"obwód szyi"),
          measured(L"SyTy", 6, L"SyTy", L"łuk długości pleców do talii"),
          measured(L"RvRv", 7, L"RvRv", L"łuk szerokości barków"),
          measured(L"RvNv", 8, L"RvNv", L"długość ręki"),
          measured(L"LB", 9, L"LB", L"obniżenie linii barków"),
          measured(L"SR", 10, L"SR", L"szerokość rękawa na linii dołu"),
          measured(L"KNR", 11, L"KNR", L"kąt nachylenia rękawa"),
          measured(L"PP", 12, L"PP", L"pogłębienie podkroju kimona"),
          measured(L"SL", 13, L"SL", L"poszerzenie podkroju szyi typu 'łódka'"),
          measured(L"GL", 14, L"GL", L"głębokość podkroju szyi typu 'łódka'")},
         threeLayers()});
    c.push_back(kimono);

    WrapperCase shirtBase{"ShirtBase", &CLSID_ShirtBaseEntity, &IID_IShirtBaseEntity, L"ShirtBaseEntity",
                          L"IShirtBaseEntity", L"ShirtBase.Entity.1", L"ShirtBase.Entity", L"ShirtBase.Entity Class",
                          L"ShirtBaseEntity class", 2022, L"ShirtBase", L"Failed to create Shirt base.",
                          &CShirtBaseEntity::GetOPMPropertyMap, {}, 62};
    // Ranges such as [1 - 1,5] are plain text with a decimal comma, and nothing in the row
    // enforces them. DK6 has the key "dK6" while dK5 has the same spelling in both places. The 23
    // measurements make 31 properties and 62 accessors.
    shirtBase.properties = joined(
        {points(1),
         {measured(L"ZWo", 3, L"ZWo", L"wzrost"),
          measured(L"opx", 4, L"opx", L"obwód klatki piersiowej."),
          measured(L"ot", 5, L"ot", L"obwód talii."),
          measured(L"obt", 6, L"obt", L"obwód bioder z uwzględnieniem wypukłości brzucha."),
          measured(L"DB", 7, L"DB", L"długość bluzki."),
          measured(L"DR", 8, L"DR", L"długość rękawa."),
          measured(L"Slz", 9, L"Slz", L"szerokość listwy zapięcia."),
          measured(L"SR", 10, L"SR", L"szerokość dołu rękawa."),
          measured(L"dKopx", 11, L"dKopx", L"dodatek konstrukcyjny do połowy obwodu klatki piersiowej."),
          measured(L"dKot", 12, L"dKot", L"dodatek konstrukcyjny do połowy obwodu talii."),
          measured(L"dKobt", 13, L"dKobt", L"dodatek konstrukcyjny do połowy obwodu bioder."),
          measured(L"dK5", 14, L"dK5", L"dodatek konstrukcyjny do długości szwu ramieniowego tyłu [1 - 1,5]."),
          measured(L"DK6", 15, L"dK6", L"dodatek konstrukcyjny do łuku podkroju szyi w przodzie [0 - 0,3]."),
          measured(L"ZG1", 16, L"ZG1", L"regulacja długości 1 zaszewki tyłu w górę."),
          measured(L"ZD1", 17, L"ZD1", L"regulacja długości 1 zaszewki tyłu w dół."),
          measured(L"ZG2", 18, L"ZG2", L"regulacja długości 2 zaszewki tyłu w górę."),
          measured(L"ZD2", 19, L"ZD2", L"regulacja długości 2 zaszewki tyłu w dół."),
          measured(L"Kws", 20, L"Kws", L"kołnierz - wysokość stójki."),
          measured(L"Kwk", 21, L"Kwk", L"kołnierz - wysokość."),
          measured(L"Kmk", 22, L"Kmk", L"kołnierz - kształt kąta."),
          measured(L"Mw", 23, L"Mw", L"mankiet - wysokość."),
          measured(L"Mor", 24, L"Mor", L"mankiet - obwód."),
          measured(L"Mz", 25, L"Mz", L"mankiet - zapięcie.")},
         threeLayers()});
    c.push_back(shirtBase);

    // The name after the number is BlouseNoTuck, while the class, the ProgID and the label use
    // NoTuck alone.
    WrapperCase noTuck{"NoTuck", &CLSID_NoTuckEntity, &IID_INoTuckEntity, L"NoTuckEntity", L"INoTuckEntity",
                       L"NoTuck.Entity.1", L"NoTuck.Entity", L"NoTuck.Entity Class", L"NoTuckEntity class", 2024,
                       L"BlouseNoTuck", L"Failed to create NoTuck blouse.", &CNoTuckEntity::GetOPMPropertyMap, {}, 36};
    // Two keys differ from their names by one capital: dKopx has "DKopx" and SP has "Sp". The
    // other rows with dKopx use the key "dKopx", so the entry cannot be copied between them.
    noTuck.properties = joined(
        {points(1),
         {measured(L"ZWo", 3, L"ZWo", L"wzrost"),
          measured(L"opx", 4, L"opx", L"obwód klatki piersiowej"),
          measured(L"ot", 5, L"ot", L"obwód talii"),
          measured(L"obt", 6, L"obt", L"obwód bioder"),
          measured(L"dKopx", 7, L"DKopx", L"dodatek konstrukcyjny do obwodu klatki piersiowej"),
          measured(L"Rv1", 8, L"Rv1", L"obniżenie linii barku tyłu"),
          measured(L"Rv2", 9, L"Rv2", L"wydłużenie linii barku w tyle"),
          measured(L"SP", 10, L"Sp", L"pogłębienie podkroju szyi w przodzie"),
          measured(L"Rvh", 11, L"Rvh", L"regulacja wysokości główki rękawa"),
          measured(L"DKr", 12, L"DKr", L"dodatek konstrukcyjny regulujący wysokość kuli rękawa")},
         threeLayers()});
    c.push_back(noTuck);

    WrapperCase princesse{"Princesse", &CLSID_PrincesseEntity, &IID_IPrincesseEntity, L"PrincesseEntity",
                          L"IPrincesseEntity", L"Princesse.Entity.1", L"Princesse.Entity", L"Princesse.Entity Class",
                          L"PrincesseEntity class", 2025, L"Princesse", L"Failed to create blouse princesse.",
                          &CPrincesseEntity::GetOPMPropertyMap, {}, 26};
    // opx2 comes before opx, so opx has dispid 5 here, where the other rows that have it use 4.
    // The hips are ob and not obt as in the other blouses.
    princesse.properties = joined(
        {points(1),
         {measured(L"ZWo", 3, L"ZWo", L"wzrost"),
          measured(L"opx2", 4, L"opx2", L"obwód klatki piersiowej nad piersiami"),
          measured(L"opx", 5, L"opx", L"obwód gorsu/klatki piersiowej przez piersi"),
          measured(L"ot", 6, L"ot", L"obwód talii"),
          measured(L"ob", 7, L"ob", L"obwód bioder")},
         threeLayers()});
    c.push_back(princesse);

    WrapperCase dressBase{"DressBase", &CLSID_DressBaseEntity, &IID_IDressBaseEntity, L"DressBaseEntity",
                          L"IDressBaseEntity", L"DressBase.Entity.1", L"DressBase.Entity", L"DressBase.Entity Class",
                          L"DressBaseEntity class", 2026, L"DressBase", L"Failed to create Base dress.",
                          &CDressBaseEntity::GetOPMPropertyMap, {}, 56};
    // The last help text, that of DK4, ends in a blank after the bracket, and the blank is part of
    // the expected text. Twenty measurements make 28 properties and 56 accessors.
    dressBase.properties = joined(
        {points(1),
         {measured(L"ZWo", 3, L"ZWo", L"wzrost"),
          measured(L"opx", 4, L"opx", L"obwód klatki piersiowej."),
          measured(L"ot", 5, L"ot", L"obwód talii."),
          measured(L"obt", 6, L"obt", L"obwód bioder z uwzględnieniem wypukłości brzucha"),
          measured(L"RvNv", 7, L"RvNv", L"długość ręki"),
          measured(L"SR", 8, L"SR", L"szerokość rękawa na linii dołu"),
          measured(L"SD", 9, L"SD", L"długość sukni"),
          measured(L"DD", 10, L"DD", L"dowolny dodatek na przerwę pomiędzy tyłem i przodem"),
          measured(L"dk1", 11, L"dK1", L"dodatek konstrukcyjny do szwu barkowego tyłu"),
          measured(L"dt1", 12, L"dT1", L"dodatek technologiczny do szwu barkowego tyłu na wdanie"),
          measured(L"dk2", 13, L"dK2", L"dodatek konstrukcyjny do podkroju pachy tyłu -> zakres [1,3-1,5]"),
          measured(L"dKopx", 14, L"dKopx", L"dodatek konstrukcyjny do obwodu w klatce piersiowej"),
          measured(L"dKot", 15, L"dKot", L"dodatek konstrukcyjny do obwodu talii [1 - 3]"),
          measured(L"dKobt", 16, L"dKobt", L"dodatek konstrukcyjny do obwodu bioder [1 - 2]"),
          measured(L"ZG1", 17, L"ZG1", L"regulacja długości 1 zaszewki tyłu w górę"),
          measured(L"ZD1", 18, L"ZD1", L"regulacja długości 1 zaszewki tyłu w dół"),
          measured(L"ZG2", 19, L"ZG2", L"regulacja długości 2 zaszewki tyłu w górę"),
          measured(L"ZD2", 20, L"ZD2", L"regulacja długości 2 zaszewki tyłu w dół"),
          measured(L"DK3", 21, L"dK3", L"regulacja szerokości rękawa na linii łokcia - przód [1 - 1,5]"),
          measured(L"DK4", 22, L"dK4", L"regulacja szerokości rękawa na linii łokcia - tył [1 - 1,5] ")},
         threeLayers()});
    c.push_back(dressBase);
    // The local vector becomes the static table without a copy of each row, and from here on the
    // rows cannot be changed.
    return c;
  }();
  return all;
}

}  // namespace

// The span owns nothing. It stays valid because it points into the static vector, whose size and
// storage no longer change.
std::span<const WrapperCase> wrapperCases() { return cases(); }

// Gives pointers for callers that need a cheap value per wrapper, such as a test parameter. They
// point into the static table, so they must not be deleted and may be kept until the program ends.
std::vector<const WrapperCase*> allWrapperCases() {
  std::vector<const WrapperCase*> all;
  // The loop variable has to be a reference. With a copy, the address taken would be that of the
  // loop's own variable, gone after each round, and not that of the row in the table.
  for (const WrapperCase& c : wrapperCases()) all.push_back(&c);
  return all;
}

// The label has to be that of a row, spelt exactly and with the same capitals, because the search
// result is dereferenced directly. The reference returned stays valid as long as the table does.
const WrapperCase& wrapperCase(const char* label) {
  // The label is turned into a std::string so that the characters are compared and not the two
  // pointers. The whole text has to match: "Muller" finds the skirt and not MullerTrousers. The
  // search returns the first match, so labels have to be unique.
  return *std::find_if(cases().begin(), cases().end(),
                       [label](const WrapperCase& c) { return std::string(c.label) == label; });
}

// Typed by hand instead of collected from the rows, so that the order has a source of its own to
// be compared with. It lists interface names and not class names, each with the leading I.
std::span<const wchar_t* const> typeLibraryInterfaceOrder() {
  // It is static because the span returned refers to the array itself; a plain local would be gone
  // when the function returns. The size is fixed at 23, one per row of the table. With too few
  // names the remaining entries would be null pointers, and with too many it would not compile, so
  // change the number together with the list.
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

// The colour depends on the slot alone except for the sleeve, which is why the row is passed in.
// For the bell skirt the five colours come out as 0, 41, 11, 142 and 140 in the order of its
// properties.
int defaultColorIndex(const WrapperCase& wrapper, Slot slot) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point here
  // when Slot gains a value.
  switch (slot) {
    case Slot::kLayer1: return 0;
    case Slot::kLayer2: return 41;
    case Slot::kLayer3: return 142;
    case Slot::kWedge2: return 11;
    case Slot::kWedge4: return 140;
    // The only case that reads the row: the base blouse gives 11, and any other row gives the
    // default of WrapperCase, even one without a sleeve.
    case Slot::kSleeve: return wrapper.sleeveColour;
    case Slot::kNone: break;
  }
  // Reached for kNone, the slot of points, measurements and the plain flag. -1 lies outside the
  // fixed indices above, so it can be told apart from 0, which is a real answer for the
  // construction.
  return -1;
}

}  // namespace comtest
