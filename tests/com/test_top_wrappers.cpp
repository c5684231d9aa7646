// The trouser and top wrappers, each checked against its table as the
// wrapper's description gives it (typed here, never taken from the server),
// one row per wrapper with the same behaviours: names and DISPIDs, the type
// library's members and help strings, registration, the measurement keys,
// the layers each visibility and colour property reaches, the palette, the
// failures with their error information, and creation; then what single
// wrappers add: the leggings' shrink in percent and the blouses' sleeve,
// their fourth layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <tuple>

#include "aldrich_trousers.h"
#include "base_trousers.h"
#include "blouse.h"
#include "blouse_base.h"
#include "blouse_base_entity.h"
#include "blouse_notuck.h"
#include "blouse_simple.h"
#include "blouse_simple_entity.h"
#include "com_server_support.h"
#include "dress_base.h"
#include "dress_base_entity.h"
#include "jeans.h"
#include "kimono.h"
#include "kimono_entity.h"
#include "leggins.h"
#include "muller_trousers.h"
#include "muller_trousers_entity.h"
#include "notuck_entity.h"
#include "parafianowicz_trousers.h"
#include "princesse.h"
#include "princesse_entity.h"
#include "shirt_base.h"
#include "shirt_base_entity.h"
#include "trousers_aldrich_entity.h"
#include "trousers_jeans_entity.h"
#include "trousers_leggins_entity.h"
#include "trousers_parafianowicz_entity.h"
#include "win_resource.h"
#include "zcdbents.h"

namespace {

using comtest::getByName;
using comtest::Outcome;
using comtest::putByName;
using comtest::real;

// Decides how the tests treat a row: a point travels as a coordinate variant, a measurement as a
// double stored under a key, a visibility as a VARIANT_BOOL and a colour as a colour object.
enum Kind { kPoint, kMeasurement, kVisibility, kColor };
// The entity state a visibility or colour property reaches.
enum Layer { kNone, kLayer1, kLayer2, kLayer3, kSleeve };

// One row describes one property, and the order of the rows matters. Row n must be the n-th
// property of the interface, its get at method 2n and its put at 2n + 1, and also the n-th row of
// the wrapper's property map. Every table opens with Base and Normal, then lists the measurements,
// and ends with the visibility and colour properties.
struct Property {
  const wchar_t* name;
  DISPID dispid;
  Kind kind;
  // Null for the other kinds, which the tests use to skip them. The key may differ from the
  // property's name, in case only (dk1 is kept under "DK1") or in its characters (ob is kept under
  // "ob.").
  const wchar_t* key;  // measurements: the entity's name
  // 1.0 in all rows but the leggings' Shrink, which has 100.0: an entity value of 0.1 is 10 to the
  // client.
  double scale;        // the client's value is the entity's times this
  // kNone for points and measurements. Their rows must not be used to index a list of layers.
  Layer layer;
  PROPCAT category;
  // With 0 the wrapper is expected to answer GetDisplayName with S_FALSE and no string. That holds
  // for points, measurements and the sleeve's pair.
  int displayText;     // the text id of the display name, 0: none
  const wchar_t* helpGet;
  // Filled only for Normal, whose get and put texts differ by a space before the full stop.
  const wchar_t* helpPut;  // null: the get's
};

// CMullerTrousersEntity.
const Property kMullerTrousers[] = {
    {L"Base", 1, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get base.", nullptr},
    {L"Normal", 2, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get normal .", L"Get normal."},
    {L"ot", 3, kMeasurement, L"ot", 1.0, kNone, 2, 0, L"obwód talii.", nullptr},
    {L"ob", 4, kMeasurement, L"ob.", 1.0, kNone, 2, 0, L"obwód bioder.", nullptr},
    {L"obp", 5, kMeasurement, L"obp", 1.0, kNone, 2, 0, L"szerokość bioder dla przedniej nogawki.", nullptr},
    {L"obt", 6, kMeasurement, L"obt", 1.0, kNone, 2, 0, L"szerokość biodr dla tylnej nogawki.", nullptr},
    {L"ZTv", 7, kMeasurement, L"ZTv", 1.0, kNone, 2, 0, L"zewnętrzna długość nogi.", nullptr},
    {L"ZUo", 8, kMeasurement, L"ZUo", 1.0, kNone, 2, 0, L"wewnętrzna długość nogi.", nullptr},
    {L"ND", 9, kMeasurement, L"ND", 1.0, kNone, 2, 0, L"obwód dołu nogawki.", nullptr},
    {L"WT", 10, kMeasurement, L"WT", 1.0, kNone, 2, 0, L"wysokość linii talii.", nullptr},
    {L"WS", 11, kMeasurement, L"WS", 1.0, kNone, 2, 0,
     L"wysokość siedzenia (wymiar od linii talii do podstawy na siedząco, lub wg tabeli wymiarów "
     L"Mullera).", nullptr},
    {L"WD", 12, kMeasurement, L"WD", 1.0, kNone, 2, 0, L"wysokość linii dołu.", nullptr},
    {L"dk1", 13, kMeasurement, L"DK1", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do szerokości podkroju przodu.", nullptr},
    {L"WPD", 14, kMeasurement, L"WPD", 1.0, kNone, 2, 0,
     L"wysokość prostopadłości nogawek na dole (kąt prosty od linii dołu).", nullptr},
    {L"MPP1", 15, kMeasurement, L"MPP1", 1.0, kNone, 2, 0,
     L"modelowanie podkroju przodu na wysokości linii talii (odchylenie środka przodu spodni).", nullptr},
    {L"MPP2", 16, kMeasurement, L"MPP2", 1.0, kNone, 2, 0,
     L"modelowanie podkroju przodu na wysokości linii talii (podwyższenie środka przodu spodni).", nullptr},
    {L"MLT", 17, kMeasurement, L"MLT", 1.0, kNone, 2, 0, L"modelowanie linii talii.", nullptr},
    {L"GZP", 18, kMeasurement, L"GZP", 1.0, kNone, 2, 0, L"głębokość zaszewki przodu.", nullptr},
    {L"DT", 19, kMeasurement, L"DT", 1.0, kNone, 2, 0,
     L"dodatek technologiczny dla wdawania podczas wszywania paska.", nullptr},
    {L"DK3", 20, kMeasurement, L"DK3", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do podwyższenia łuku biodrowego na linii talii.", nullptr},
    {L"MLK", 21, kMeasurement, L"MLK", 1.0, kNone, 2, 0, L"modelowanie nogawki na linii kolan.", nullptr},
    {L"ZP", 22, kMeasurement, L"ZP", 1.0, kNone, 2, 0, L"długość zaszewki przodu.", nullptr},
    {L"LZT", 23, kMeasurement, L"LZT", 1.0, kNone, 2, 0,
     L"odchylenie linii środka tyłu - liia zaprasowania (kant).", nullptr},
    {L"LBT", 24, kMeasurement, L"LBT", 1.0, kNone, 2, 0,
     L"wyznaznie pozycji linii bioder na tylnej nogawce.", nullptr},
    {L"DK4", 25, kMeasurement, L"DK4", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do wysokości szczytu podkroju tylnej części nogawki (w zalezności od "
     L"kształtu pośladków).", nullptr},
    {L"MPT", 26, kMeasurement, L"MPT", 1.0, kNone, 2, 0,
     L"modelowanie podkroju tyłu na wysokości linii talii.", nullptr},
    {L"GZT", 27, kMeasurement, L"GZT", 1.0, kNone, 2, 0, L"głębokość zaszewki tyłu.", nullptr},
    {L"ZT", 28, kMeasurement, L"ZT", 1.0, kNone, 2, 0, L"długość zaszewki tyłu.", nullptr},
    {L"DK6", 29, kMeasurement, L"DK6", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny długości wewnętrznej linii nogawki tyłu.", nullptr},
    {L"VisConstruction", 101, kVisibility, nullptr, 1.0, kLayer1, 4, 47212, L"Włącz/Wyłącz konstrukcję ", nullptr},
    {L"VisFront", 102, kVisibility, nullptr, 1.0, kLayer2, 4, 47213, L"Włącz/Wyłącz przód", nullptr},
    {L"VisBack", 103, kVisibility, nullptr, 1.0, kLayer3, 4, 47214, L"Włącz/Wyłącz tył", nullptr},
    {L"ConstructionColor", 111, kColor, nullptr, 1.0, kLayer1, 4, 47215, L"Kolor konstrukcji.", nullptr},
    {L"FrontColor", 112, kColor, nullptr, 1.0, kLayer2, 4, 47216, L"Kolor przodu.", nullptr},
    {L"BackColor", 113, kColor, nullptr, 1.0, kLayer3, 4, 47217, L"Kolor tyłu.", nullptr},
};

// CTrousersParafianowiczEntity.
const Property kTrousersParafianowicz[] = {
    {L"Base", 1, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get base.", nullptr},
    {L"Normal", 2, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get normal .", L"Get normal."},
    {L"ZWo", 3, kMeasurement, L"ZWo", 1.0, kNone, 2, 0, L"wzrost.", nullptr},
    {L"ot", 4, kMeasurement, L"ot", 1.0, kNone, 2, 0, L"obwód talii.", nullptr},
    {L"obt", 5, kMeasurement, L"obt", 1.0, kNone, 2, 0,
     L"obwód bioder z uwzględnieniem wypukłości brzucha.", nullptr},
    {L"ZTv", 6, kMeasurement, L"ZTv", 1.0, kNone, 2, 0, L"wysokość talii - zewnętrzna długość nogi.", nullptr},
    {L"ZUo", 7, kMeasurement, L"ZUo", 1.0, kNone, 2, 0, L"wyskość krocza - wewnętrzna długość nogi.", nullptr},
    {L"ZKo", 8, kMeasurement, L"ZKo", 1.0, kNone, 2, 0, L"wysokość kolana (mierzona od podstawy).", nullptr},
    {L"SN", 9, kMeasurement, L"SN", 1.0, kNone, 2, 0, L"szerokość nogawki dołem.", nullptr},
    {L"SP", 10, kMeasurement, L"SP", 1.0, kNone, 2, 0, L"szerokość paska.", nullptr},
    {L"a", 11, kMeasurement, L"a", 1.0, kNone, 2, 0, L"szerokość nogawki na linii kolan.", nullptr},
    {L"ZP", 12, kMeasurement, L"ZP", 1.0, kNone, 2, 0, L"długość zaszewki przodu.", nullptr},
    {L"ZT", 13, kMeasurement, L"ZT", 1.0, kNone, 2, 0, L"długość zaszewki tyłu.", nullptr},
    {L"dk", 14, kMeasurement, L"DK", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjne do wyliczenia zebrania w zaszewkach, na który składa się: wyrównanie "
     L"linii podkroju talii + luz w obwodzi talii + dodatek technologczny do wszywania paska.", nullptr},
    {L"VisConstruction", 101, kVisibility, nullptr, 1.0, kLayer1, 4, 47212, L"Włącz/Wyłącz konstrukcję ", nullptr},
    {L"VisFront", 102, kVisibility, nullptr, 1.0, kLayer2, 4, 47213, L"Włącz/Wyłącz przód", nullptr},
    {L"VisBack", 103, kVisibility, nullptr, 1.0, kLayer3, 4, 47214, L"Włącz/Wyłącz tył", nullptr},
    {L"ConstructionColor", 111, kColor, nullptr, 1.0, kLayer1, 4, 47215, L"Kolor konstrukcji.", nullptr},
    {L"FrontColor", 112, kColor, nullptr, 1.0, kLayer2, 4, 47216, L"Kolor przodu.", nullptr},
    {L"BackColor", 113, kColor, nullptr, 1.0, kLayer3, 4, 47217, L"Kolor tyłu.", nullptr},
};

// CTrousersAldrichEntity.
const Property kTrousersAldrich[] = {
    {L"Base", 1, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get base.", nullptr},
    {L"Normal", 2, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get normal .", L"Get normal."},
    {L"ot", 3, kMeasurement, L"ot", 1.0, kNone, 2, 0, L"obwód talii.", nullptr},
    {L"ob", 4, kMeasurement, L"ob.", 1.0, kNone, 2, 0, L"obwód bioder.", nullptr},
    {L"WB", 5, kMeasurement, L"WB", 1.0, kNone, 2, 0, L"wysokość linii bioder (mierzona od linii talii)", nullptr},
    {L"WS", 6, kMeasurement, L"WS", 1.0, kNone, 2, 0,
     L"wysokość siedzenia (mierzona od linii talii do podstawy, na siedząco, lub z tabeli wymiarów wg "
     L"W. Aldrich)", nullptr},
    {L"ZTv", 7, kMeasurement, L"ZTv", 1.0, kNone, 2, 0, L"zewnętrzna długość nogawki", nullptr},
    {L"SN", 8, kMeasurement, L"SN", 1.0, kNone, 2, 0, L"szerokość dołu nogawki", nullptr},
    {L"VisConstruction", 101, kVisibility, nullptr, 1.0, kLayer1, 4, 47212, L"Włącz/Wyłącz konstrukcję ", nullptr},
    {L"VisFront", 102, kVisibility, nullptr, 1.0, kLayer2, 4, 47213, L"Włącz/Wyłącz przód ", nullptr},
    {L"VisBack", 103, kVisibility, nullptr, 1.0, kLayer3, 4, 47214, L"Włącz/Wyłącz tył ", nullptr},
    {L"ConstructionColor", 111, kColor, nullptr, 1.0, kLayer1, 4, 47215, L"Kolor konstrukcji .", nullptr},
    {L"FrontColor", 112, kColor, nullptr, 1.0, kLayer2, 4, 47216, L"Kolor przodu .", nullptr},
    {L"BackColor", 113, kColor, nullptr, 1.0, kLayer3, 4, 47217, L"Kolor tyłu.", nullptr},
};

// CTrousersJeansEntity.
const Property kTrousersJeans[] = {
    {L"Base", 1, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get base.", nullptr},
    {L"Normal", 2, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get normal .", L"Get normal."},
    {L"ZWo", 3, kMeasurement, L"ZWo", 1.0, kNone, 2, 0, L"wzrost", nullptr},
    {L"ot", 4, kMeasurement, L"ot", 1.0, kNone, 2, 0, L"obwód talii.", nullptr},
    {L"obt", 5, kMeasurement, L"obt", 1.0, kNone, 2, 0, L"obwód bioder.", nullptr},
    {L"ZTv", 6, kMeasurement, L"ZTv", 1.0, kNone, 2, 0, L"wysokość talii - zewnętrzna długość nogi.", nullptr},
    {L"ZUo", 7, kMeasurement, L"ZUo", 1.0, kNone, 2, 0, L"wyskość krocza - wewnętrzna długość nogi.", nullptr},
    {L"ZKo", 8, kMeasurement, L"ZKo", 1.0, kNone, 2, 0, L"wysokość kolana (mierzona od podstawy).", nullptr},
    {L"SN", 9, kMeasurement, L"SN", 1.0, kNone, 2, 0, L"szerokość nogawki dołem.", nullptr},
    {L"dk", 10, kMeasurement, L"DK", 1.0, kNone, 2, 0, L"wielkość wcięcia środka tyłu.", nullptr},
    {L"a", 11, kMeasurement, L"a", 1.0, kNone, 2, 0, L"szerokość nogawki na linii kolan", nullptr},
    {L"SKT", 12, kMeasurement, L"SKT", 1.0, kNone, 2, 0, L"szerokość kieszeni tyłu.", nullptr},
    {L"PKT", 13, kMeasurement, L"PKT", 1.0, kNone, 2, 0, L"położenie kieszeni tyłu.", nullptr},
    {L"SKP", 14, kMeasurement, L"SKP", 1.0, kNone, 2, 0, L"szerokość kieszeni przodu", nullptr},
    {L"GKP", 15, kMeasurement, L"GKP", 1.0, kNone, 2, 0, L"głębokość kieszeni przodu.", nullptr},
    {L"VisConstruction", 101, kVisibility, nullptr, 1.0, kLayer1, 4, 47212, L"Włącz/Wyłącz konstrukcję ", nullptr},
    {L"VisFront", 102, kVisibility, nullptr, 1.0, kLayer2, 4, 47213, L"Włącz/Wyłącz przód ", nullptr},
    {L"VisBack", 103, kVisibility, nullptr, 1.0, kLayer3, 4, 47214, L"Włącz/Wyłącz tył ", nullptr},
    {L"ConstructionColor", 111, kColor, nullptr, 1.0, kLayer1, 4, 47215, L"Kolor konstrukcji .", nullptr},
    {L"FrontColor", 112, kColor, nullptr, 1.0, kLayer2, 4, 47216, L"Kolor przodu .", nullptr},
    {L"BackColor", 113, kColor, nullptr, 1.0, kLayer3, 4, 47217, L"Kolor tyłu.", nullptr},
};

// CTrousersLegginsEntity.
const Property kTrousersLeggins[] = {
    {L"Base", 1, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get base.", nullptr},
    {L"Normal", 2, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get normal .", L"Get normal."},
    {L"ot", 3, kMeasurement, L"ot", 1.0, kNone, 2, 0, L"obwód talii.", nullptr},
    {L"ob", 4, kMeasurement, L"ob.", 1.0, kNone, 2, 0, L"obwód bioder.", nullptr},
    {L"ol", 5, kMeasurement, L"ol", 1.0, kNone, 2, 0, L"obwód łydki.", nullptr},
    {L"oh", 6, kMeasurement, L"oh", 1.0, kNone, 2, 0, L"obwód kostki.", nullptr},
    {L"ZTv", 7, kMeasurement, L"ZTv", 1.0, kNone, 2, 0, L"zewnętrzna długość nogi.", nullptr},
    {L"ZUo", 8, kMeasurement, L"ZUo", 1.0, kNone, 2, 0, L"wewnętrzna długość nogi.", nullptr},
    {L"WS", 9, kMeasurement, L"WS", 1.0, kNone, 2, 0,
     L"wysokość siedzenia (wymiar od linii talii do podstawy na siedząco, lub z listy wymiarów wg "
     L"Mullera).", nullptr},
    {L"WL", 10, kMeasurement, L"WL", 1.0, kNone, 2, 0,
     L"wysokość łydki (mierzona od linii kolan; miejsce nawiększego obwodu).", nullptr},
    {L"WD", 11, kMeasurement, L"WD", 1.0, kNone, 2, 0, L"wysokość dołu nogawki (mierzona od podstawy).", nullptr},
    {L"dk1", 12, kMeasurement, L"dK1", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do szerokości podkroju przodu.", nullptr},
    {L"dk2", 13, kMeasurement, L"dK2", 1.0, kNone, 2, 0, L"szczyt podkroju tyłu na linii talii.", nullptr},
    {L"DK3", 14, kMeasurement, L"dK3", 1.0, kNone, 2, 0, L"podyższenie łuku biodrowego.", nullptr},
    {L"DT", 15, kMeasurement, L"dT", 1.0, kNone, 2, 0, L"dodatek technologiczny na wyskość gumy w talii.", nullptr},
    {L"Shrink", 16, kMeasurement, L"Shrink", 100.0, kNone, 2, 0,
     L"wykurcz na elastyczność podaj wartość w % .", nullptr},
    {L"VisConstruction", 101, kVisibility, nullptr, 1.0, kLayer1, 4, 47212, L"Włącz/Wyłącz konstrukcję ", nullptr},
    {L"VisFront", 102, kVisibility, nullptr, 1.0, kLayer2, 4, 47213, L"Włącz/Wyłącz przód ", nullptr},
    {L"ConstructionColor", 111, kColor, nullptr, 1.0, kLayer1, 4, 47215, L"Kolor konstrukcji .", nullptr},
    {L"FrontColor", 112, kColor, nullptr, 1.0, kLayer2, 4, 47216, L"Kolor przodu .", nullptr},
};

// CBlouseBaseEntity.
const Property kBlouseBase[] = {
    {L"Base", 1, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get base.", nullptr},
    {L"Normal", 2, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get normal .", L"Get normal."},
    {L"ZWo", 3, kMeasurement, L"ZWo", 1.0, kNone, 2, 0, L"wzrost", nullptr},
    {L"opx", 4, kMeasurement, L"opx", 1.0, kNone, 2, 0, L"obwód klatki piersiowej", nullptr},
    {L"dKopx", 5, kMeasurement, L"dKopx", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do obwodu klatki piersiowej przeznaczony na luz odzieżowy", nullptr},
    {L"ot", 6, kMeasurement, L"ot", 1.0, kNone, 2, 0, L"obwód talii.", nullptr},
    {L"obt", 7, kMeasurement, L"obt", 1.0, kNone, 2, 0, L"obwód bioder z uwzględnieniem wypukłości brzucha", nullptr},
    {L"dKobt", 8, kMeasurement, L"dKobt", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do obwodu bioder przeznaczony na luz odzieżowy", nullptr},
    {L"SyTy", 9, kMeasurement, L"SyTy", 1.0, kNone, 2, 0, L"łuk długości pleców", nullptr},
    {L"SySvXp", 10, kMeasurement, L"SySvXp", 1.0, kNone, 2, 0, L"łuk długości przodu do piersi", nullptr},
    {L"SySvXpTp", 11, kMeasurement, L"SySvXpTp", 1.0, kNone, 2, 0, L"łuk długości przodu przez piersi", nullptr},
    {L"os", 12, kMeasurement, L"os", 1.0, kNone, 2, 0, L"obwód szyi", nullptr},
    {L"dk1", 13, kMeasurement, L"dK1", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do szerokości międzypiersiowej", nullptr},
    {L"dKpp", 14, kMeasurement, L"dKpp", 1.0, kNone, 2, 0, L"dodatek konstrukcyjny na pogłębienie pachy", nullptr},
    {L"DB", 15, kMeasurement, L"DB", 1.0, kNone, 2, 0, L"długość wyrobu odzieżowego", nullptr},
    {L"szp", 16, kMeasurement, L"SZP", 1.0, kNone, 2, 0, L"szerokość zszewki w przodzie na linii talii", nullptr},
    {L"szt", 17, kMeasurement, L"SZT", 1.0, kNone, 2, 0, L"szerokość zszewki w tyle na linii talii", nullptr},
    {L"swb", 18, kMeasurement, L"SWB", 1.0, kNone, 2, 0, L"szerokość wcięcia bocznego na linii talii", nullptr},
    {L"ZPD", 19, kMeasurement, L"ZPD", 1.0, kNone, 2, 0, L"regulacja długości zaszewki przodu w dół", nullptr},
    {L"ZTG", 20, kMeasurement, L"ZTG", 1.0, kNone, 2, 0, L"regulacja długości zaszewki tyłu w górę", nullptr},
    {L"ZTD", 21, kMeasurement, L"ZTD", 1.0, kNone, 2, 0, L"regulacja długości zaszewki tyłu w dół", nullptr},
    {L"RvNv", 22, kMeasurement, L"RvNv", 1.0, kNone, 2, 0, L"długość ręki", nullptr},
    {L"DK3", 23, kMeasurement, L"dK3", 1.0, kNone, 2, 0, L"dodatek konstrukcyjny do długości rękawa", nullptr},
    {L"DK4", 24, kMeasurement, L"dK4", 1.0, kNone, 2, 0, L"dodatek konstrukcyjny do szerokości rękawa", nullptr},
    {L"dK5", 25, kMeasurement, L"dK5", 1.0, kNone, 2, 0,
     L"wielkość zwęźająca szerokość rękawa na linii dołu, względem szerokości na linii łokcia", nullptr},
    {L"VisConstruction", 101, kVisibility, nullptr, 1.0, kLayer1, 4, 47212, L"Włącz/Wyłącz konstrukcję ", nullptr},
    {L"VisFront", 102, kVisibility, nullptr, 1.0, kLayer2, 4, 47213, L"Włącz/Wyłącz przód ", nullptr},
    {L"VisBack", 103, kVisibility, nullptr, 1.0, kLayer3, 4, 47214, L"Włącz/Wyłącz tył ", nullptr},
    {L"VisSleeve", 104, kVisibility, nullptr, 1.0, kSleeve, 4, 0, L"Włącz/Wyłącz rękaw ", nullptr},
    {L"ConstructionColor", 111, kColor, nullptr, 1.0, kLayer1, 4, 47215, L"Kolor konstrukcji .", nullptr},
    {L"FrontColor", 112, kColor, nullptr, 1.0, kLayer2, 4, 47216, L"Kolor przodu .", nullptr},
    {L"BackColor", 113, kColor, nullptr, 1.0, kLayer3, 4, 47217, L"Kolor tyłu.", nullptr},
    {L"SleeveColor", 114, kColor, nullptr, 1.0, kSleeve, 4, 0, L"Kolor rękawa.", nullptr},
};

// CBlouseSimpleEntity.
const Property kBlouseSimple[] = {
    {L"Base", 1, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get base.", nullptr},
    {L"Normal", 2, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get normal .", L"Get normal."},
    {L"ZWo", 3, kMeasurement, L"ZWo", 1.0, kNone, 2, 0, L"wzrost", nullptr},
    {L"opx", 4, kMeasurement, L"opx", 1.0, kNone, 2, 0, L"obwód obwód klatki piersiowej.", nullptr},
    {L"ot", 5, kMeasurement, L"ot", 1.0, kNone, 2, 0, L"obwód talii.", nullptr},
    {L"obt", 6, kMeasurement, L"obt", 1.0, kNone, 2, 0, L"obwód bioder.", nullptr},
    {L"RvRv", 7, kMeasurement, L"RvRv", 1.0, kNone, 2, 0, L"szerokość ramion.", nullptr},
    {L"dk1", 8, kMeasurement, L"dK1", 1.0, kNone, 2, 0, L"obniżenie szwu barkowego tyłu.", nullptr},
    {L"dk2", 9, kMeasurement, L"dK2", 1.0, kNone, 2, 0, L"umiejscowienie zaszewki w szwie barkowym.", nullptr},
    {L"DK3", 10, kMeasurement, L"dK3", 1.0, kNone, 2, 0,
     L"wyznaczenie linii dołu bluzki (pomiar od linii talii.", nullptr},
    {L"DK4", 11, kMeasurement, L"dK4", 1.0, kNone, 2, 0, L"odległość szwu rękawa od linii środka", nullptr},
    {L"RX1", 12, kMeasurement, L"RX1", 1.0, kNone, 2, 0,
     L"promień okręgu dla punktu szczytu piersiwego, określający skrócenie zaszewki", nullptr},
    {L"RvN", 13, kMeasurement, L"RvN", 1.0, kNone, 2, 0, L"długość rękawa", nullptr},
    {L"SDR", 14, kMeasurement, L"SDR", 1.0, kNone, 2, 0, L"szerokość dołu rękawa", nullptr},
    {L"VisConstruction", 101, kVisibility, nullptr, 1.0, kLayer1, 4, 47212, L"Włącz/Wyłącz konstrukcję ", nullptr},
    {L"VisFront", 102, kVisibility, nullptr, 1.0, kLayer2, 4, 47213, L"Włącz/Wyłącz przód ", nullptr},
    {L"VisBack", 103, kVisibility, nullptr, 1.0, kLayer3, 4, 47214, L"Włącz/Wyłącz tył ", nullptr},
    {L"VisSleeve", 104, kVisibility, nullptr, 1.0, kSleeve, 4, 0, L"Włącz/Wyłącz rękaw ", nullptr},
    {L"ConstructionColor", 111, kColor, nullptr, 1.0, kLayer1, 4, 47215, L"Kolor konstrukcji .", nullptr},
    {L"FrontColor", 112, kColor, nullptr, 1.0, kLayer2, 4, 47216, L"Kolor przodu .", nullptr},
    {L"BackColor", 113, kColor, nullptr, 1.0, kLayer3, 4, 47217, L"Kolor tyłu.", nullptr},
    {L"SleeveColor", 114, kColor, nullptr, 1.0, kSleeve, 4, 0, L"Kolor rękawa.", nullptr},
};

// CNoTuckEntity.
const Property kNoTuck[] = {
    {L"Base", 1, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get base.", nullptr},
    {L"Normal", 2, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get normal .", L"Get normal."},
    {L"ZWo", 3, kMeasurement, L"ZWo", 1.0, kNone, 2, 0, L"wzrost", nullptr},
    {L"opx", 4, kMeasurement, L"opx", 1.0, kNone, 2, 0, L"obwód klatki piersiowej", nullptr},
    {L"ot", 5, kMeasurement, L"ot", 1.0, kNone, 2, 0, L"obwód talii", nullptr},
    {L"obt", 6, kMeasurement, L"obt", 1.0, kNone, 2, 0, L"obwód bioder", nullptr},
    {L"dKopx", 7, kMeasurement, L"DKopx", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do obwodu klatki piersiowej", nullptr},
    {L"Rv1", 8, kMeasurement, L"Rv1", 1.0, kNone, 2, 0, L"obniżenie linii barku tyłu", nullptr},
    {L"Rv2", 9, kMeasurement, L"Rv2", 1.0, kNone, 2, 0, L"wydłużenie linii barku w tyle", nullptr},
    {L"SP", 10, kMeasurement, L"Sp", 1.0, kNone, 2, 0, L"pogłębienie podkroju szyi w przodzie", nullptr},
    {L"Rvh", 11, kMeasurement, L"Rvh", 1.0, kNone, 2, 0, L"regulacja wysokości główki rękawa", nullptr},
    {L"DKr", 12, kMeasurement, L"DKr", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny regulujący wysokość kuli rękawa", nullptr},
    {L"VisConstruction", 101, kVisibility, nullptr, 1.0, kLayer1, 4, 47212, L"Włącz/Wyłącz konstrukcję ", nullptr},
    {L"VisFront", 102, kVisibility, nullptr, 1.0, kLayer2, 4, 47213, L"Włącz/Wyłącz przód ", nullptr},
    {L"VisBack", 103, kVisibility, nullptr, 1.0, kLayer3, 4, 47214, L"Włącz/Wyłącz tył ", nullptr},
    {L"ConstructionColor", 111, kColor, nullptr, 1.0, kLayer1, 4, 47215, L"Kolor konstrukcji .", nullptr},
    {L"FrontColor", 112, kColor, nullptr, 1.0, kLayer2, 4, 47216, L"Kolor przodu .", nullptr},
    {L"BackColor", 113, kColor, nullptr, 1.0, kLayer3, 4, 47217, L"Kolor tyłu.", nullptr},
};

// CPrincesseEntity.
const Property kPrincesse[] = {
    {L"Base", 1, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get base.", nullptr},
    {L"Normal", 2, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get normal .", L"Get normal."},
    {L"ZWo", 3, kMeasurement, L"ZWo", 1.0, kNone, 2, 0, L"wzrost", nullptr},
    {L"opx2", 4, kMeasurement, L"opx2", 1.0, kNone, 2, 0, L"obwód klatki piersiowej nad piersiami", nullptr},
    {L"opx", 5, kMeasurement, L"opx", 1.0, kNone, 2, 0, L"obwód gorsu/klatki piersiowej przez piersi", nullptr},
    {L"ot", 6, kMeasurement, L"ot", 1.0, kNone, 2, 0, L"obwód talii", nullptr},
    {L"ob", 7, kMeasurement, L"ob", 1.0, kNone, 2, 0, L"obwód bioder", nullptr},
    {L"VisConstruction", 101, kVisibility, nullptr, 1.0, kLayer1, 4, 47212, L"Włącz/Wyłącz konstrukcję ", nullptr},
    {L"VisFront", 102, kVisibility, nullptr, 1.0, kLayer2, 4, 47213, L"Włącz/Wyłącz przód ", nullptr},
    {L"VisBack", 103, kVisibility, nullptr, 1.0, kLayer3, 4, 47214, L"Włącz/Wyłącz tył ", nullptr},
    {L"ConstructionColor", 111, kColor, nullptr, 1.0, kLayer1, 4, 47215, L"Kolor konstrukcji .", nullptr},
    {L"FrontColor", 112, kColor, nullptr, 1.0, kLayer2, 4, 47216, L"Kolor przodu .", nullptr},
    {L"BackColor", 113, kColor, nullptr, 1.0, kLayer3, 4, 47217, L"Kolor tyłu.", nullptr},
};

// CDressBaseEntity.
const Property kDressBase[] = {
    {L"Base", 1, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get base.", nullptr},
    {L"Normal", 2, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get normal .", L"Get normal."},
    {L"ZWo", 3, kMeasurement, L"ZWo", 1.0, kNone, 2, 0, L"wzrost", nullptr},
    {L"opx", 4, kMeasurement, L"opx", 1.0, kNone, 2, 0, L"obwód klatki piersiowej.", nullptr},
    {L"ot", 5, kMeasurement, L"ot", 1.0, kNone, 2, 0, L"obwód talii.", nullptr},
    {L"obt", 6, kMeasurement, L"obt", 1.0, kNone, 2, 0, L"obwód bioder z uwzględnieniem wypukłości brzucha", nullptr},
    {L"RvNv", 7, kMeasurement, L"RvNv", 1.0, kNone, 2, 0, L"długość ręki", nullptr},
    {L"SR", 8, kMeasurement, L"SR", 1.0, kNone, 2, 0, L"szerokość rękawa na linii dołu", nullptr},
    {L"SD", 9, kMeasurement, L"SD", 1.0, kNone, 2, 0, L"długość sukni", nullptr},
    {L"DD", 10, kMeasurement, L"DD", 1.0, kNone, 2, 0,
     L"dowolny dodatek na przerwę pomiędzy tyłem i przodem", nullptr},
    {L"dk1", 11, kMeasurement, L"dK1", 1.0, kNone, 2, 0, L"dodatek konstrukcyjny do szwu barkowego tyłu", nullptr},
    {L"dt1", 12, kMeasurement, L"dT1", 1.0, kNone, 2, 0,
     L"dodatek technologiczny do szwu barkowego tyłu na wdanie", nullptr},
    {L"dk2", 13, kMeasurement, L"dK2", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do podkroju pachy tyłu -> zakres [1,3-1,5]", nullptr},
    {L"dKopx", 14, kMeasurement, L"dKopx", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do obwodu w klatce piersiowej", nullptr},
    {L"dKot", 15, kMeasurement, L"dKot", 1.0, kNone, 2, 0, L"dodatek konstrukcyjny do obwodu talii [1 - 3]", nullptr},
    {L"dKobt", 16, kMeasurement, L"dKobt", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do obwodu bioder [1 - 2]", nullptr},
    {L"ZG1", 17, kMeasurement, L"ZG1", 1.0, kNone, 2, 0, L"regulacja długości 1 zaszewki tyłu w górę", nullptr},
    {L"ZD1", 18, kMeasurement, L"ZD1", 1.0, kNone, 2, 0, L"regulacja długości 1 zaszewki tyłu w dół", nullptr},
    {L"ZG2", 19, kMeasurement, L"ZG2", 1.0, kNone, 2, 0, L"regulacja długości 2 zaszewki tyłu w górę", nullptr},
    {L"ZD2", 20, kMeasurement, L"ZD2", 1.0, kNone, 2, 0, L"regulacja długości 2 zaszewki tyłu w dół", nullptr},
    {L"DK3", 21, kMeasurement, L"dK3", 1.0, kNone, 2, 0,
     L"regulacja szerokości rękawa na linii łokcia - przód [1 - 1,5]", nullptr},
    {L"DK4", 22, kMeasurement, L"dK4", 1.0, kNone, 2, 0,
     L"regulacja szerokości rękawa na linii łokcia - tył [1 - 1,5] ", nullptr},
    {L"VisConstruction", 101, kVisibility, nullptr, 1.0, kLayer1, 4, 47212, L"Włącz/Wyłącz konstrukcję ", nullptr},
    {L"VisFront", 102, kVisibility, nullptr, 1.0, kLayer2, 4, 47213, L"Włącz/Wyłącz przód ", nullptr},
    {L"VisBack", 103, kVisibility, nullptr, 1.0, kLayer3, 4, 47214, L"Włącz/Wyłącz tył ", nullptr},
    {L"ConstructionColor", 111, kColor, nullptr, 1.0, kLayer1, 4, 47215, L"Kolor konstrukcji .", nullptr},
    {L"FrontColor", 112, kColor, nullptr, 1.0, kLayer2, 4, 47216, L"Kolor przodu .", nullptr},
    {L"BackColor", 113, kColor, nullptr, 1.0, kLayer3, 4, 47217, L"Kolor tyłu.", nullptr},
};

// CShirtBaseEntity.
const Property kShirtBase[] = {
    {L"Base", 1, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get base.", nullptr},
    {L"Normal", 2, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get normal .", L"Get normal."},
    {L"ZWo", 3, kMeasurement, L"ZWo", 1.0, kNone, 2, 0, L"wzrost", nullptr},
    {L"opx", 4, kMeasurement, L"opx", 1.0, kNone, 2, 0, L"obwód klatki piersiowej.", nullptr},
    {L"ot", 5, kMeasurement, L"ot", 1.0, kNone, 2, 0, L"obwód talii.", nullptr},
    {L"obt", 6, kMeasurement, L"obt", 1.0, kNone, 2, 0,
     L"obwód bioder z uwzględnieniem wypukłości brzucha.", nullptr},
    {L"DB", 7, kMeasurement, L"DB", 1.0, kNone, 2, 0, L"długość bluzki.", nullptr},
    {L"DR", 8, kMeasurement, L"DR", 1.0, kNone, 2, 0, L"długość rękawa.", nullptr},
    {L"Slz", 9, kMeasurement, L"Slz", 1.0, kNone, 2, 0, L"szerokość listwy zapięcia.", nullptr},
    {L"SR", 10, kMeasurement, L"SR", 1.0, kNone, 2, 0, L"szerokość dołu rękawa.", nullptr},
    {L"dKopx", 11, kMeasurement, L"dKopx", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do połowy obwodu klatki piersiowej.", nullptr},
    {L"dKot", 12, kMeasurement, L"dKot", 1.0, kNone, 2, 0, L"dodatek konstrukcyjny do połowy obwodu talii.", nullptr},
    {L"dKobt", 13, kMeasurement, L"dKobt", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do połowy obwodu bioder.", nullptr},
    {L"dK5", 14, kMeasurement, L"dK5", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do długości szwu ramieniowego tyłu [1 - 1,5].", nullptr},
    {L"DK6", 15, kMeasurement, L"dK6", 1.0, kNone, 2, 0,
     L"dodatek konstrukcyjny do łuku podkroju szyi w przodzie [0 - 0,3].", nullptr},
    {L"ZG1", 16, kMeasurement, L"ZG1", 1.0, kNone, 2, 0, L"regulacja długości 1 zaszewki tyłu w górę.", nullptr},
    {L"ZD1", 17, kMeasurement, L"ZD1", 1.0, kNone, 2, 0, L"regulacja długości 1 zaszewki tyłu w dół.", nullptr},
    {L"ZG2", 18, kMeasurement, L"ZG2", 1.0, kNone, 2, 0, L"regulacja długości 2 zaszewki tyłu w górę.", nullptr},
    {L"ZD2", 19, kMeasurement, L"ZD2", 1.0, kNone, 2, 0, L"regulacja długości 2 zaszewki tyłu w dół.", nullptr},
    {L"Kws", 20, kMeasurement, L"Kws", 1.0, kNone, 2, 0, L"kołnierz - wysokość stójki.", nullptr},
    {L"Kwk", 21, kMeasurement, L"Kwk", 1.0, kNone, 2, 0, L"kołnierz - wysokość.", nullptr},
    {L"Kmk", 22, kMeasurement, L"Kmk", 1.0, kNone, 2, 0, L"kołnierz - kształt kąta.", nullptr},
    {L"Mw", 23, kMeasurement, L"Mw", 1.0, kNone, 2, 0, L"mankiet - wysokość.", nullptr},
    {L"Mor", 24, kMeasurement, L"Mor", 1.0, kNone, 2, 0, L"mankiet - obwód.", nullptr},
    {L"Mz", 25, kMeasurement, L"Mz", 1.0, kNone, 2, 0, L"mankiet - zapięcie.", nullptr},
    {L"VisConstruction", 101, kVisibility, nullptr, 1.0, kLayer1, 4, 47212, L"Włącz/Wyłącz konstrukcję ", nullptr},
    {L"VisFront", 102, kVisibility, nullptr, 1.0, kLayer2, 4, 47213, L"Włącz/Wyłącz przód ", nullptr},
    {L"VisBack", 103, kVisibility, nullptr, 1.0, kLayer3, 4, 47214, L"Włącz/Wyłącz tył ", nullptr},
    {L"ConstructionColor", 111, kColor, nullptr, 1.0, kLayer1, 4, 47215, L"Kolor konstrukcji .", nullptr},
    {L"FrontColor", 112, kColor, nullptr, 1.0, kLayer2, 4, 47216, L"Kolor przodu .", nullptr},
    {L"BackColor", 113, kColor, nullptr, 1.0, kLayer3, 4, 47217, L"Kolor tyłu.", nullptr},
};

// CKimonoEntity.
const Property kKimono[] = {
    {L"Base", 1, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get base.", nullptr},
    {L"Normal", 2, kPoint, nullptr, 1.0, kNone, 1, 0, L"Get normal .", L"Get normal."},
    {L"ZWo", 3, kMeasurement, L"ZWo", 1.0, kNone, 2, 0, L"wzrost", nullptr},
    {L"opx", 4, kMeasurement, L"opx", 1.0, kNone, 2, 0, L"obwód klatki piersiowej", nullptr},
    {L"os", 5, kMeasurement, L"os", 1.0, kNone, 2, 0, L"obwód szyi", nullptr},
    {L"SyTy", 6, kMeasurement, L"SyTy", 1.0, kNone, 2, 0, L"łuk długości pleców do talii", nullptr},
    {L"RvRv", 7, kMeasurement, L"RvRv", 1.0, kNone, 2, 0, L"łuk szerokości barków", nullptr},
    {L"RvNv", 8, kMeasurement, L"RvNv", 1.0, kNone, 2, 0, L"długość ręki", nullptr},
    {L"LB", 9, kMeasurement, L"LB", 1.0, kNone, 2, 0, L"obniżenie linii barków", nullptr},
    {L"SR", 10, kMeasurement, L"SR", 1.0, kNone, 2, 0, L"szerokość rękawa na linii dołu", nullptr},
    {L"KNR", 11, kMeasurement, L"KNR", 1.0, kNone, 2, 0, L"kąt nachylenia rękawa", nullptr},
    {L"PP", 12, kMeasurement, L"PP", 1.0, kNone, 2, 0, L"pogłębienie podkroju kimona", nullptr},
    {L"SL", 13, kMeasurement, L"SL", 1.0, kNone, 2, 0, L"poszerzenie podkroju szyi typu 'łódka'", nullptr},
    {L"GL", 14, kMeasurement, L"GL", 1.0, kNone, 2, 0, L"głębokość podkroju szyi typu 'łódka'", nullptr},
    {L"VisConstruction", 101, kVisibility, nullptr, 1.0, kLayer1, 4, 47212, L"Włącz/Wyłącz konstrukcję ", nullptr},
    {L"VisFront", 102, kVisibility, nullptr, 1.0, kLayer2, 4, 47213, L"Włącz/Wyłącz przód ", nullptr},
    {L"VisBack", 103, kVisibility, nullptr, 1.0, kLayer3, 4, 47214, L"Włącz/Wyłącz tył ", nullptr},
    {L"ConstructionColor", 111, kColor, nullptr, 1.0, kLayer1, 4, 47215, L"Kolor konstrukcji .", nullptr},
    {L"FrontColor", 112, kColor, nullptr, 1.0, kLayer2, 4, 47216, L"Kolor przodu .", nullptr},
    {L"BackColor", 113, kColor, nullptr, 1.0, kLayer3, 4, 47217, L"Kolor tyłu.", nullptr},
};

// Everything the shared tests need to know about one wrapper, so that covering another one means
// adding a property table and a row, not new tests. The members are pointers and a span onto
// constants of static lifetime, so a copy of a row, as the parameterized tests hold it, stays
// valid.
struct Wrapper {
  const char* label;
  const CLSID* clsid;
  const IID* iid;
  const wchar_t* interfaceName;
  // The versioned ProgID; the next field is the one without the version, whose CurVer value names
  // this one. Both carry the same description in the registry.
  const wchar_t* progId;
  const wchar_t* independentProgId;
  const wchar_t* progIdDescription;
  const wchar_t* clsidDescription;
  // The id of the wrapper's registry script among the module's REGISTRY resources.
  UINT script;
  // The name under which the plug-in's class is found at run time. It need not resemble the label:
  // the NoTuck row has "BlouseNoTuck" and MullerTrousers has "BaseTrousers_Muller". A creation
  // looks the class up by it, so the creation test deletes and restores the class under this name.
  const wchar_t* runtimeClass;
  // The description the error information must carry when a creation fails. Some wrappers share
  // one text: the Muller, Parafianowicz and Aldrich rows have the same.
  const wchar_t* creationMessage;
  std::span<const Property> properties;
  ZcRxClass* (*registerClass)();  // the plug-in's registration of the garment's class
  // A static accessor, so the map can be read without a wrapper object.
  const ZCAD_OPMPROPMAP_ENTRY* (*propertyMap)();
};

// A row is named by its label in test output.
void PrintTo(const Wrapper& w, std::ostream* os) { *os << w.label; }

// Gives the rxInit of every garment class the same function type, so that a table row can hold it
// as a plain pointer, for example &registerClass<Jeans>.
template <class C>
ZcRxClass* registerClass() {
  return C::rxInit();
}

// The rows fill Wrapper by position. Many neighbouring fields are strings of the same type, so two
// of them swapped would still compile and show up only as failing tests. The position of a row has
// no meaning beyond the order in which the tests run; single tests find a row by its label.
const Wrapper kWrappers[] = {
    {"MullerTrousers", &CLSID_MullerTrousersEntity, &IID_IMullerTrousersEntity, L"IMullerTrousersEntity",
     L"BaseTrousers_Muller.Entity.1", L"BaseTrousers_Muller.Entity", L"BaseTrousers_Muller.Entity Class",
     L"MullerTrousersEntity class", 2012, L"BaseTrousers_Muller", L"Failed to create Base Trousers.",
     kMullerTrousers, &registerClass<BaseTrousers_Muller>, &CMullerTrousersEntity::GetOPMPropertyMap},
    {"TrousersParafianowicz", &CLSID_TrousersParafianowiczEntity, &IID_ITrousersParafianowiczEntity,
     L"ITrousersParafianowiczEntity", L"BaseTrousers_Parafianowicz.Entity.1", L"BaseTrousers_Parafianowicz.Entity",
     L"BaseTrousers_Parafianowicz.Entity Class", L"TrousersParafianowiczEntity class", 2013,
     L"BaseTrousers_Parafianowicz", L"Failed to create Base Trousers.", kTrousersParafianowicz,
     &registerClass<BaseTrousers_Parafianowicz>, &CTrousersParafianowiczEntity::GetOPMPropertyMap},
    {"TrousersAldrich", &CLSID_TrousersAldrichEntity, &IID_ITrousersAldrichEntity, L"ITrousersAldrichEntity",
     L"BaseTrousers_Aldrich.Entity.1", L"BaseTrousers_Aldrich.Entity", L"BaseTrousers_Aldrich.Entity Class",
     L"TrousersAldrichEntity class", 2014, L"BaseTrousers_Aldrich", L"Failed to create Base Trousers.",
     kTrousersAldrich, &registerClass<BaseTrousers_Aldrich>, &CTrousersAldrichEntity::GetOPMPropertyMap},
    {"TrousersJeans", &CLSID_TrousersJeansEntity, &IID_ITrousersJeansEntity, L"ITrousersJeansEntity",
     L"Jeans.Entity.1", L"Jeans.Entity", L"Jeans.Entity Class", L"TrousersJeansEntity class", 2016, L"Jeans",
     L"Failed to create Jeans.", kTrousersJeans, &registerClass<Jeans>, &CTrousersJeansEntity::GetOPMPropertyMap},
    {"TrousersLeggins", &CLSID_TrousersLegginsEntity, &IID_ITrousersLegginsEntity, L"ITrousersLegginsEntity",
     L"Leggins.Entity.1", L"Leggins.Entity", L"Leggins.Entity Class", L"TrousersLegginsEntity class", 2015,
     L"Leggins", L"Failed to create Leggins.", kTrousersLeggins, &registerClass<Leggins>,
     &CTrousersLegginsEntity::GetOPMPropertyMap},
    {"BlouseBase", &CLSID_BlouseBaseEntity, &IID_IBlouseBaseEntity, L"IBlouseBaseEntity", L"BlouseBase.Entity.1",
     L"BlouseBase.Entity", L"BlouseBase.Entity Class", L"BlouseBaseEntity class", 2018, L"BlouseBase",
     L"Failed to create Base blouse.", kBlouseBase, &registerClass<BlouseBase>,
     &CBlouseBaseEntity::GetOPMPropertyMap},
    {"BlouseSimple", &CLSID_BlouseSimpleEntity, &IID_IBlouseSimpleEntity, L"IBlouseSimpleEntity",
     L"BlouseSimple.Entity.1", L"BlouseSimple.Entity", L"BlouseSimple.Entity Class", L"BlouseSimpleEntity class",
     2017, L"BlouseSimple", L"Failed to create Simple Blouse.", kBlouseSimple, &registerClass<BlouseSimple>,
     &CBlouseSimpleEntity::GetOPMPropertyMap},
    {"NoTuck", &CLSID_NoTuckEntity, &IID_INoTuckEntity, L"INoTuckEntity", L"NoTuck.Entity.1", L"NoTuck.Entity",
     L"NoTuck.Entity Class", L"NoTuckEntity class", 2024, L"BlouseNoTuck", L"Failed to create NoTuck blouse.",
     kNoTuck, &registerClass<BlouseNoTuck>, &CNoTuckEntity::GetOPMPropertyMap},
    {"Princesse", &CLSID_PrincesseEntity, &IID_IPrincesseEntity, L"IPrincesseEntity", L"Princesse.Entity.1",
     L"Princesse.Entity", L"Princesse.Entity Class", L"PrincesseEntity class", 2025, L"Princesse",
     L"Failed to create blouse princesse.", kPrincesse, &registerClass<Princesse>,
     &CPrincesseEntity::GetOPMPropertyMap},
    {"DressBase", &CLSID_DressBaseEntity, &IID_IDressBaseEntity, L"IDressBaseEntity", L"DressBase.Entity.1",
     L"DressBase.Entity", L"DressBase.Entity Class", L"DressBaseEntity class", 2026, L"DressBase",
     L"Failed to create Base dress.", kDressBase, &registerClass<DressBase>, &CDressBaseEntity::GetOPMPropertyMap},
    {"ShirtBase", &CLSID_ShirtBaseEntity, &IID_IShirtBaseEntity, L"IShirtBaseEntity", L"ShirtBase.Entity.1",
     L"ShirtBase.Entity", L"ShirtBase.Entity Class", L"ShirtBaseEntity class", 2022, L"ShirtBase",
     L"Failed to create Shirt base.", kShirtBase, &registerClass<ShirtBase>, &CShirtBaseEntity::GetOPMPropertyMap},
    {"Kimono", &CLSID_KimonoEntity, &IID_IKimonoEntity, L"IKimonoEntity", L"Kimono.Entity.1", L"Kimono.Entity",
     L"Kimono.Entity Class", L"KimonoEntity class", 2021, L"Kimono", L"Failed to create Kimono.", kKimono,
     &registerClass<Kimono>, &CKimonoEntity::GetOPMPropertyMap},
};

// The label must be one from the table, since the search result is dereferenced directly. It is
// compared as a std::string because == on two char pointers would compare addresses.
const Wrapper& wrapperNamed(const char* label) {
  return *std::find_if(std::begin(kWrappers), std::end(kWrappers),
                       [label](const Wrapper& w) { return std::string(w.label) == label; });
}

// What the small language pack says for the palette's text ids.
std::wstring packText(int id) {
  // The tests ask only for rows with a display text, so the empty default is never an expected
  // name; an id missing here would make the comparison fail.
  switch (id) {
    case 47212: return L"Construction";
    case 47213: return L"Front";
    case 47214: return L"Back";
    case 47215: return L"Construction colour";
    case 47216: return L"Front colour";
    case 47217: return L"Back colour";
    default: return L"";
  }
}

// Every visibility and colour property the family has.
const wchar_t* const kFamilyLayers[] = {L"VisConstruction",   L"VisFront",   L"VisBack",   L"VisSleeve",
                                        L"ConstructionColor", L"FrontColor", L"BackColor", L"SleeveColor"};

// The blouse tops' fourth layer as the plug-in has it.
using SleeveTop = FourthLayerGrid<Blouse>;

// Returns the flag as the entity's int, not as a bool, because values other than 0 and 1 occur: a
// test stores 2. The sleeve needs a cast to the blouse tops' class; being a cast to a reference it
// throws std::bad_cast for any other garment, so ask hasSleeve first or know the garment.
int flagOf(const DynamicGridEnt& e, Layer layer) {
  switch (layer) {
    case kLayer1: return e.layer1Visible();
    case kLayer2: return e.layer2Visible();
    case kLayer3: return e.layer3Visible();
    case kSleeve: return dynamic_cast<const SleeveTop&>(e).layer4Visible();
    case kNone: break;
  }
  // Reached for kNone. The tests expect no flag of -1, so a row without a layer cannot pass as a
  // hidden or shown one.
  return -1;
}

// The colour counterpart of flagOf, with the same condition for the sleeve. Without a layer it
// gives a default colour, which looks like any other result, so do not pass kNone.
ZcCmColor colourOf(const DynamicGridEnt& e, Layer layer) {
  switch (layer) {
    case kLayer1: return e.layer1Color();
    case kLayer2: return e.layer2Color();
    case kLayer3: return e.layer3Color();
    case kSleeve: return dynamic_cast<const SleeveTop&>(e).layer4Color();
    case kNone: break;
  }
  return ZcCmColor();
}

// Read from the property table and not from the entity, so it says what the wrapper should offer.
// True for the BlouseBase and BlouseSimple rows.
bool hasSleeve(const Wrapper& w) {
  return std::any_of(w.properties.begin(), w.properties.end(), [](const Property& p) { return p.layer == kSleeve; });
}

// A server loaded and set up, the plug-in's trouser and top classes
// registered, and one garment created through a wrapper of the table.
class GarmentWrapper : public comtest::ServerTest {
 protected:
  // The order matters. The server is set up first, then the two base classes are registered, then
  // the garments that build on them, and the hierarchy is built once after the last. A class
  // registered later needs another build, as the creation test shows. All the table's classes are
  // registered, not just the tested one, because some tests create two kinds of garment.
  void SetUp() override {
    comtest::ServerTest::SetUp();
    BaseTrousers::rxInit();
    Blouse::rxInit();
    for (const Wrapper& w : kWrappers) w.registerClass();
    zcrxBuildClassHierarchy();
  }
  // The wrapper is an object of the loaded server, so its reference goes before the base fixture
  // cleans up. It is null when no garment was created or when a test has released the wrapper
  // itself.
  void TearDown() override {
    if (wrapper_) wrapper_->Release();
    comtest::ServerTest::TearDown();
  }
  // A new garment created through a wrapper of the class, and a wrapper on it.
  void create(const Wrapper& w) {
    // wrapper_ is overwritten without a release, so a test that calls create twice must first
    // release the old wrapper and set the member to null. A failed ASSERT leaves only this
    // function and not the calling test; wrapper_ then keeps its former value.
    HRESULT hr = E_FAIL;
    std::tie(hr, id_) = createThrough(*w.clsid);
    ASSERT_EQ(hr, S_OK);
    // The garment is examined through a second wrapper, attached by id, not through the one that
    // created it. What the tests read therefore comes from the entity.
    wrapper_ = attachedTo(w, id_);
  }
  // The entity, opened for read for the length of a look.
  template <class Fn>
  auto withEntity(Fn fn) {
    // fn gets the entity only while it is open, and the entity is closed before the result is
    // returned, so that a later put can open it for write. The result is returned by value and
    // must not point into the entity. fn has to return something, so a caller that only checks
    // returns 0. EXPECT is used because ASSERT needs a function that returns void.
    DynamicGridEnt* entity = nullptr;
    // The last argument lets an erased entity be opened as well.
    EXPECT_EQ(zcdbOpenObject(entity, id_, ZcDb::kForRead, true), Zcad::eOk);
    auto result = fn(*entity);
    entity->close();
    return result;
  }
  // ... and for write.
  template <class Fn>
  void changeEntity(Fn fn) {
    // Changes the entity behind the wrapper's back. The tests need this for states that they
    // cannot produce through a property, such as a visibility flag of 2.
    DynamicGridEnt* entity = nullptr;
    ASSERT_EQ(zcdbOpenObject(entity, id_, ZcDb::kForWrite, true), Zcad::eOk);
    fn(*entity);
    entity->close();
  }
  // A wrapper of the class on the object; with the null id, one on nothing.
  IDispatch* attachedTo(const Wrapper& w, ZcDbObjectId id) {
    // SetObjectId belongs to IZcadBaseObject, so the wrapper is first asked for as that and only
    // then queried for IDispatch. The caller owns the returned reference.
    IZcadBaseObject* base = newWrapper<IZcadBaseObject>(*w.clsid, IID_IZcadBaseObject);
    // With a null id SetObjectId is left out altogether. The result is a live wrapper without an
    // object, which the failure tests use to see what each property does when nothing can be
    // opened.
    if (!id.isNull()) {
      EXPECT_EQ(base->SetObjectId(id, ZcDbObjectId::kNull, nullptr), S_OK);
    }
    IDispatch* dispatch = nullptr;
    base->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    // The reference from QueryInterface keeps the wrapper alive after this one is gone.
    base->Release();
    return dispatch;
  }
  // The id must be that of I: the cast to void** hides the type from the compiler, and a mismatch
  // would call through the wrong method table. The caller releases the result.
  template <class I>
  I* as(REFIID iid) {
    I* p = nullptr;
    EXPECT_EQ(wrapper_->QueryInterface(iid, reinterpret_cast<void**>(&p)), S_OK);
    return p;
  }
  // A colour object of the host with the colour index.
  static CComPtr<IZcadZcCmColor> colourObject(LONG index) {
    // The object is handed out in a smart pointer, so a call such as dispatchOf(colourObject(5))
    // within one expression leaves nothing to release.
    CComPtr<IZcadZcCmColor> color;
    EXPECT_EQ(CoCreateInstance(CLSID_ZcadZcCmColor, nullptr, CLSCTX_ALL, IID_IZcadZcCmColor,
                               reinterpret_cast<void**>(&color)),
              S_OK);
    color->put_ColorIndex(index);
    return color;
  }
  // The variant only borrows the colour object: no reference is added, so it must not be given to
  // VariantClear and must not outlive the object. Within one expression this works with a
  // temporary, because the smart pointer that colourObject returns lives until the whole
  // expression, the put included, is done.
  static VARIANT dispatchOf(IZcadZcCmColor* color) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    v.pdispVal = color;
    return v;
  }
  // Gives -1 for a variant that holds no object, so a property that returns nothing fails the
  // comparison with an index instead of crashing the test. The variant keeps its own reference,
  // and the caller clears it.
  static LONG indexOf(const VARIANT& v) {
    CComPtr<IZcadZcCmColor> color;
    if (v.vt != VT_DISPATCH || !v.pdispVal) return -1;
    v.pdispVal->QueryInterface(IID_IZcadZcCmColor, reinterpret_cast<void**>(&color));
    LONG index = -1;
    color->get_ColorIndex(&index);
    return index;
  }

  // The object id of the garment made by create; withEntity and changeEntity open this one. It
  // stays valid when the wrapper is released.
  ZcDbObjectId id_;
  // An owned reference, released in TearDown unless a test has done so and set it to null.
  IDispatch* wrapper_ = nullptr;
};

// Runs each of its tests once per table row. Each test starts with exactly one new garment of the
// row's class and with wrapper_ attached to it.
class EachWrapper : public GarmentWrapper, public testing::WithParamInterface<Wrapper> {
 protected:
  void SetUp() override {
    // The classes must be registered before create, which needs the row's runtime class.
    GarmentWrapper::SetUp();
    create(GetParam());
  }
};

TEST_P(EachWrapper, NamesGiveTheTablesDispidsAndNothingElse) {
  const Wrapper& w = GetParam();
  for (const Property& p : w.properties) {
    // Starts as a failure, so a lookup that writes no result cannot pass. The loop over absent
    // names starts from S_OK for the same reason.
    HRESULT hr = E_FAIL;
    EXPECT_EQ(comtest::dispidOf(wrapper_, p.name, &hr), p.dispid) << zchost::toUtf8(p.name);
    EXPECT_EQ(hr, S_OK);
  }
  // No name of a key that differs from its property, no layer the table
  // lacks (names are found without regard to case).
  std::vector<std::wstring> absent;
  // Ignores case as the name lookup does. The key "DK1" finds the property dk1 and so does not
  // count as absent, while "ob." matches no property and does.
  auto named = [&](const std::wstring& name) {
    return std::any_of(w.properties.begin(), w.properties.end(),
                       [&](const Property& p) { return CString(p.name).CompareNoCase(name.c_str()) == 0; });
  };
  for (const Property& p : w.properties) {
    if (p.key && !named(p.key)) absent.push_back(p.key);
  }
  // Adds the family's layer names that this wrapper lacks. For the Muller trousers the full list
  // becomes "ob.", VisSleeve, SleeveColor and "_dt1"; the leggings also get VisBack and BackColor.
  for (const wchar_t* name : kFamilyLayers) {
    if (!named(name)) absent.push_back(name);
  }
  absent.push_back(L"_dt1");
  for (const std::wstring& name : absent) {
    HRESULT hr = S_OK;
    EXPECT_EQ(comtest::dispidOf(wrapper_, name.c_str(), &hr), DISPID_UNKNOWN) << zchost::toUtf8(name);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME);
  }
}

TEST_P(EachWrapper, TheTypeLibraryListsEachPropertyWithItsHelpAfterTheHostsMethods) {
  const Wrapper& w = GetParam();
  ITypeLib* library = nullptr;
  ASSERT_EQ(LoadTypeLib(comtest::serverPath().c_str(), &library), S_OK);
  ITypeInfo* info = nullptr;
  ASSERT_EQ(library->GetTypeInfoOfGuid(*w.iid, &info), S_OK);
  TYPEATTR* t = nullptr;
  info->GetTypeAttr(&t);
  // A property more or less in the library changes this count, even where the rows compared below
  // all match.
  EXPECT_EQ(t->cFuncs, 2 * w.properties.size());  // a get and a put each
  info->ReleaseTypeAttr(t);
  BSTR name = nullptr;
  // MEMBERID_NIL asks for the documentation of the type itself instead of one of its members.
  info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
  EXPECT_EQ(std::wstring(name), w.interfaceName);
  SysFreeString(name);
  // The methods in the table's order, get before put, after IZcadEntity's 57.
  for (UINT i = 0; i < 2 * w.properties.size(); ++i) {
    // i / 2 picks the row and i % 2 the accessor. Method 5, for example, is the put of row 2 and
    // has slot 57 + 5 = 62, which is byte offset 496 with 8-byte pointers. A property inserted out
    // of order shifts every later slot, and clients compiled against the interface would call the
    // wrong method.
    const Property& p = w.properties[i / 2];
    FUNCDESC* f = nullptr;
    ASSERT_EQ(info->GetFuncDesc(i, &f), S_OK);
    EXPECT_EQ(f->memid, p.dispid) << zchost::toUtf8(p.name);
    EXPECT_EQ(f->invkind, i % 2 ? INVOKE_PROPERTYPUT : INVOKE_PROPERTYGET);
    EXPECT_EQ(f->oVft, static_cast<SHORT>((57 + i) * sizeof(void*)));
    info->ReleaseFuncDesc(f);
  }
  info->Release();
  library->Release();
  // The help strings, per method, in code page 1250.
  HRSRC resource = FindResourceW(server_, MAKEINTRESOURCEW(1), L"TYPELIB");
  ASSERT_NE(resource, nullptr);
  // The stored data is read directly because GetDocumentation takes only a member id, and the get
  // and put of a property share theirs. Through it the two help strings could not be told apart.
  const auto* data = static_cast<const zchost::TypeLibraryData*>(LockResource(LoadResource(server_, resource)));
  const auto type = std::find_if(data->types.begin(), data->types.end(), [&](const zchost::TypeLibType& x) {
    return x.kind == TKIND_INTERFACE && x.name == w.interfaceName;
  });
  ASSERT_NE(type, data->types.end());
  // An ASSERT, because i / 2 below must stay within the property table.
  ASSERT_EQ(type->functions.size(), 2 * w.properties.size());
  for (std::size_t i = 0; i < type->functions.size(); ++i) {
    const Property& p = w.properties[i / 2];
    // Reads as (i % 2 && p.helpPut) ? p.helpPut : p.helpGet. For Normal, which is row 1, method 2
    // expects "Get normal ." and method 3 "Get normal."; for a row without a put text both methods
    // expect the get's.
    const wchar_t* help = i % 2 && p.helpPut ? p.helpPut : p.helpGet;
    EXPECT_EQ(type->functions[i].help, zchost::toCodePage1250(help)) << zchost::toUtf8(p.name) << " " << i % 2;
  }
}

// The registration itself was done by the fixture; this only reads what it left for the current
// user. Whole listings are compared, so a surplus value fails as much as a missing one.
TEST_P(EachWrapper, RegistrationWritesTheProgIdsAndTheClassKeyOfTheTable) {
  const Wrapper& w = GetParam();
  const std::wstring user = L"HKEY_CURRENT_USER\\Software\\Classes";
  const std::wstring clsid = comtest::guidText(*w.clsid);
  const std::wstring progId = user + L"\\" + w.progId, independent = user + L"\\" + w.independentProgId;
  EXPECT_EQ(comtest::listing(progId), (std::vector<std::wstring>{progId + L"\\(default) = " + w.progIdDescription,
                                                                 progId + L"\\CLSID\\(default) = " + clsid}));
  EXPECT_EQ(comtest::listing(independent),
            (std::vector<std::wstring>{independent + L"\\(default) = " + w.progIdDescription,
                                       independent + L"\\CurVer\\(default) = " + w.progId}));
  const std::wstring key = user + L"\\CLSID\\" + clsid;
  EXPECT_EQ(comtest::listing(key), (std::vector<std::wstring>{
                                       key + L"\\(default) = " + w.clsidDescription,
                                       key + L"\\InprocServer32\\(default) = " + comtest::serverPath(),
                                       key + L"\\InprocServer32\\ThreadingModel = Apartment",
                                       key + L"\\Programmable",
                                       key + L"\\TypeLib\\(default) = " + comtest::guidText(LIBID_VelmoraDBCom),
                                       key + L"\\Version\\(default) = 1.0"}));
  // The ProgID without a version has no CLSID key of its own, as its listing shows, so finding the
  // class proves that the CurVer value leads on to the versioned ProgID.
  CLSID found{};
  ASSERT_EQ(CLSIDFromProgID(w.independentProgId, &found), S_OK);
  EXPECT_EQ(found, *w.clsid);
  EXPECT_NE(FindResourceW(server_, MAKEINTRESOURCEW(w.script), L"REGISTRY"), nullptr);
}

TEST_P(EachWrapper, ANewGarmentShowsWhatThePluginsConstructorGivesIt) {
  const Wrapper& w = GetParam();
  // The name is copied into a string inside the callback, as nothing that belongs to the entity
  // should be used once it is closed.
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return std::wstring(e.isA()->name()); }), w.runtimeClass);
  for (const Property& p : w.properties) {
    VARIANT value;
    ASSERT_EQ(getByName(wrapper_, p.name, &value).hr, S_OK) << zchost::toUtf8(p.name);
    if (p.kind == kMeasurement) {
      // The type is checked before the value, since dblVal means something only in a VT_R8
      // variant.
      EXPECT_EQ(value.vt, VT_R8);
      EXPECT_EQ(value.dblVal, 0.0) << zchost::toUtf8(p.name);
    } else if (p.kind == kVisibility) {
      EXPECT_EQ(value.boolVal, VARIANT_TRUE) << zchost::toUtf8(p.name);
    } else if (p.kind == kColor) {
      // The first three layers have fixed starting colours for every garment: 0, 41 and 142. For
      // the sleeve the expected value is read from the entity, so here the test shows that wrapper
      // and entity agree; the base blouse's actual starting index is checked in the sleeve test.
      const int expected = p.layer == kLayer1 ? 0 : p.layer == kLayer2 ? 41 : p.layer == kLayer3 ? 142
                           : withEntity([](DynamicGridEnt& e) { return colourOf(e, kSleeve).colorIndex(); });
      EXPECT_EQ(indexOf(value), expected) << zchost::toUtf8(p.name);
    }
    // A colour property returns an object and a point an array, both owned by the variant, so it
    // is cleared on each round.
    VariantClear(&value);
  }
}

TEST_P(EachWrapper, EachMeasurementLandsOnTheEntityUnderItsOwnKey) {
  const Wrapper& w = GetParam();
  // Each measurement gets a value of its own: 111.75 for the first, 123.0 for the second, and so
  // on. If two properties shared a key, the second put would overwrite the first and the later
  // pass over the entity would find it. All these values are multiples of 0.25, so a double holds
  // them exactly.
  double distinct = 100.5;
  for (const Property& p : w.properties) {
    if (p.kind != kMeasurement) continue;
    distinct += 11.25;
    ASSERT_EQ(putByName(wrapper_, p.name, real(distinct)).hr, S_OK) << zchost::toUtf8(p.name);
    VARIANT back;
    ASSERT_EQ(getByName(wrapper_, p.name, &back).hr, S_OK);
    // This check alone would also pass if get and put used the same wrong key; the pass over the
    // entity below settles that.
    EXPECT_DOUBLE_EQ(back.dblVal, distinct) << zchost::toUtf8(p.name);
  }
  // Every key holds its own value; no property name that differs from its key was stored.
  distinct = 100.5;
  // The second pass repeats the sequence from the same start, over the same rows and with the same
  // skip, so that each row meets the value it was given. A change to the loop above must be made
  // here too.
  withEntity([&](DynamicGridEnt& e) {
    for (const Property& p : w.properties) {
      if (p.kind != kMeasurement) continue;
      distinct += 11.25;
      // The entity's number is brought to the client's scale before comparing. Shrink is the
      // leggings' 14th measurement and was given 100.5 + 14 * 11.25 = 258, so the entity holds
      // 2.58. EXPECT_DOUBLE_EQ allows for the rounding of the division and multiplication.
      EXPECT_DOUBLE_EQ(e.measurementValue(p.key) * p.scale, distinct) << zchost::toUtf8(p.key);
      // Here the comparison is exact in case, unlike the name lookup. A property name that is
      // itself some row's key rightly holds a value and is left out; a name such as "ob", kept
      // under "ob.", must read as 0.0.
      const bool nameIsAKey = std::any_of(w.properties.begin(), w.properties.end(), [&](const Property& q) {
        return q.key && std::wstring(q.key) == p.name;
      });
      if (!nameIsAKey) {
        EXPECT_EQ(e.measurementValue(p.name), 0.0) << zchost::toUtf8(p.name);
      }
    }
    // withEntity stores and returns the callback's result, so the callback cannot be void.
    return 0;
  });
}

TEST_P(EachWrapper, EachVisibilityAndColourReachesItsOwnLayerOnly) {
  const Wrapper& w = GetParam();
  // Only the layers every garment has. The sleeve is added to the lists below when the table has
  // one, since asking another garment for it would throw.
  const Layer all[] = {kLayer1, kLayer2, kLayer3};
  // A snapshot of all the flags in the order layer 1, 2, 3 and then the sleeve. Comparing whole
  // snapshots is what shows that a put leaves the other layers alone. The colours are compared in
  // the same way and order.
  auto flags = [&] {
    return withEntity([&](DynamicGridEnt& e) {
      std::vector<int> f;
      for (Layer l : all) f.push_back(flagOf(e, l));
      if (hasSleeve(w)) f.push_back(flagOf(e, kSleeve));
      return f;
    });
  };
  auto colours = [&] {
    return withEntity([&](DynamicGridEnt& e) {
      std::vector<int> c;
      for (Layer l : all) c.push_back(colourOf(e, l).colorIndex());
      if (hasSleeve(w)) c.push_back(colourOf(e, kSleeve).colorIndex());
      return c;
    });
  };
  const std::size_t count = hasSleeve(w) ? 4 : 3;
  for (const Property& p : w.properties) {
    // The position of the row's layer in the snapshots: kLayer1 is 1 and gives 0, and the sleeve
    // gives 3. For points and measurements kNone wraps around to a huge number, but neither branch
    // below runs for them, so it is never used.
    const std::size_t at = p.layer == kSleeve ? 3 : static_cast<std::size_t>(p.layer) - 1;
    if (p.kind == kVisibility) {
      SCOPED_TRACE(zchost::toUtf8(p.name));
      // Taken from the present state and then changed in one place, so that the comparison depends
      // on this put alone.
      std::vector<int> expected = flags();
      // VARIANT_TRUE is -1, so a client that passes 1 does not pass the automation form of true.
      // The wrapper must store 0 for it, and the get must then answer VARIANT_FALSE.
      VARIANT_BOOL shown = 1;  // a true that is not VARIANT_TRUE hides
      VARIANT v;
      VariantInit(&v);
      v.vt = VT_BOOL;
      v.boolVal = shown;
      ASSERT_EQ(putByName(wrapper_, p.name, v).hr, S_OK);
      expected[at] = 0;
      EXPECT_EQ(flags(), expected);
      VARIANT read;
      ASSERT_EQ(getByName(wrapper_, p.name, &read).hr, S_OK);
      EXPECT_EQ(read.boolVal, VARIANT_FALSE);
      v.boolVal = VARIANT_TRUE;
      ASSERT_EQ(putByName(wrapper_, p.name, v).hr, S_OK);
      expected[at] = 1;
      EXPECT_EQ(flags(), expected);
      // Only exactly 1 is shown.
      changeEntity([&](DynamicGridEnt& e) {
        // Written straight into the entity. A shown layer is the flag 1, so 2 must read as hidden
        // although it is not zero.
        if (p.layer == kLayer1) e.setLayer1Visible(2);
        if (p.layer == kLayer2) e.setLayer2Visible(2);
        if (p.layer == kLayer3) e.setLayer3Visible(2);
        if (p.layer == kSleeve) dynamic_cast<SleeveTop&>(e).setLayer4Visible(2);
      });
      ASSERT_EQ(getByName(wrapper_, p.name, &read).hr, S_OK);
      EXPECT_EQ(read.boolVal, VARIANT_FALSE);
      // v still holds VARIANT_TRUE, so this restores the flag to 1. The next rows and the check
      // after the loop rely on it.
      ASSERT_EQ(putByName(wrapper_, p.name, v).hr, S_OK);
    } else if (p.kind == kColor) {
      SCOPED_TRACE(zchost::toUtf8(p.name));
      std::vector<int> expected = colours();
      // Gives each colour property an index of its own, 11 for 111 up to 14 for 114, so a put that
      // lands on the wrong layer cannot go unnoticed.
      const LONG index = p.dispid - 100;
      ASSERT_EQ(putByName(wrapper_, p.name, dispatchOf(colourObject(index))).hr, S_OK);
      expected[at] = index;
      EXPECT_EQ(colours(), expected);
      VARIANT read;
      ASSERT_EQ(getByName(wrapper_, p.name, &read).hr, S_OK);
      EXPECT_EQ(indexOf(read), index);
      VariantClear(&read);
    }
  }
  // Each visibility branch ends by showing its layer again, and a layer without a property was
  // never touched, so every flag must be 1.
  EXPECT_EQ(flags(), std::vector<int>(count, 1));
  // A layer the table has no property of keeps the plug-in's state.
  const std::vector<int> after = colours();
  // Matters for the leggings, the one table without a back: no property writes layer 3, so its
  // colour must still be the starting 142. For the other wrappers all three layers are reached and
  // nothing is checked here.
  for (Layer l : all) {
    const bool reached = std::any_of(w.properties.begin(), w.properties.end(),
                                     [l](const Property& p) { return p.kind == kColor && p.layer == l; });
    if (!reached) {
      EXPECT_EQ(after[static_cast<std::size_t>(l) - 1], l == kLayer3 ? 142 : l == kLayer2 ? 41 : 0);
    }
  }
}

TEST_P(EachWrapper, TheInterfacesTheClassIdAndThePlacementAreTheFamilys) {
  const Wrapper& w = GetParam();
  // The row's own interface and the ones the whole family shares. They must all come from the same
  // object, since hosts and scripting clients ask it for them one by one.
  const IID answered[] = {*w.iid, IID_IDispatch, IID_ISupportErrorInfo, IID_IZcadBaseObject, IID_IZcadObject,
                          IID_IZcadEntity, IID_IRetrieveApplication, IID_IConnectionPointContainer,
                          IID_IOPMPropertyExtension, IID_ICategorizeProperties, IID_IPerPropertyBrowsing,
                          IID_IOPMPropertyExpander, IID_IDynamicProperty};
  for (const IID& iid : answered) {
    IUnknown* p = nullptr;
    EXPECT_EQ(wrapper_->QueryInterface(iid, reinterpret_cast<void**>(&p)), S_OK)
        << zchost::toUtf8(comtest::guidText(iid));
    // Each successful query adds a reference, which would otherwise keep the wrapper alive past
    // the test.
    if (p) p->Release();
  }
  IUnknown* none = nullptr;
  // IZcadBaseObject2 is not among the family's interfaces, and E_NOINTERFACE is the answer a host
  // can handle.
  EXPECT_EQ(wrapper_->QueryInterface(IID_IZcadBaseObject2, reinterpret_cast<void**>(&none)), E_NOINTERFACE);
  IZcadBaseObject* base = as<IZcadBaseObject>(IID_IZcadBaseObject);
  CLSID clsid{};
  base->GetClassID(clsid);
  EXPECT_EQ(clsid, *w.clsid);
  base->Release();
  // Base moves the garment, Normal is always up; the palette folds both out.
  VARIANT point;
  VariantInit(&point);
  // setVariant stores the three coordinates in the variant, which then owns them. The same variant
  // serves for both puts and is cleared after the second.
  ZcAxPoint3d(10, 20, 5).setVariant(&point);
  ASSERT_EQ(putByName(wrapper_, L"Base", point).hr, S_OK);
  // The put on Normal succeeds with (10, 20, 5), yet the get below still gives (0, 0, 1): the
  // value is accepted and has no effect. A client that writes back all the properties it has read
  // therefore meets no error.
  ASSERT_EQ(putByName(wrapper_, L"Normal", point).hr, S_OK);
  VariantClear(&point);
  IOPMPropertyExpander* expander = as<IOPMPropertyExpander>(IID_IOPMPropertyExpander);
  // The first argument is the DISPID, the second the coordinate counted from 0. Element 1 of Base
  // is y, so (10, 20, 5) becomes (10, 25.5, 5) and x and z must keep their values.
  ASSERT_EQ(expander->SetElementValue(1, 1, real(25.5)), S_OK);
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.basePoint(); }), ZcGePoint3d(10, 25.5, 5));
  VARIANT normal;
  ASSERT_EQ(getByName(wrapper_, L"Normal", &normal).hr, S_OK);
  ZcAxPoint3d read;
  ASSERT_EQ(read.fromVariant(normal), S_OK);
  EXPECT_EQ(read, ZcGePoint3d(0, 0, 1));
  VariantClear(&normal);
  // Element 2 of Normal is its z coordinate, which is 1. The variant was cleared just before, as
  // it held the whole point.
  ASSERT_EQ(expander->GetElementValue(2, 2, &normal), S_OK);
  EXPECT_EQ(normal.dblVal, 1.0);
  expander->Release();
}

TEST_P(EachWrapper, ThePaletteShowsTheTablesCategoriesNamesAndChoices) {
  const Wrapper& w = GetParam();
  ICategorizeProperties* categorize = as<ICategorizeProperties>(IID_ICategorizeProperties);
  IOPMPropertyExtension* extension = as<IOPMPropertyExtension>(IID_IOPMPropertyExtension);
  IPerPropertyBrowsing* browsing = as<IPerPropertyBrowsing>(IID_IPerPropertyBrowsing);
  for (const Property& p : w.properties) {
    SCOPED_TRACE(zchost::toUtf8(p.name));
    PROPCAT category = 0;
    ASSERT_EQ(categorize->MapPropertyToCategory(p.dispid, &category), S_OK);
    EXPECT_EQ(category, p.category);
    // Declared inside the loop so that it is empty for each property; the null check in the other
    // branch relies on that.
    CComBSTR name;
    if (p.displayText) {
      ASSERT_EQ(extension->GetDisplayName(p.dispid, &name), S_OK);
      EXPECT_EQ(std::wstring(name), packText(p.displayText));
    } else {
      EXPECT_EQ(extension->GetDisplayName(p.dispid, &name), S_FALSE);
      EXPECT_EQ(name.m_str, nullptr);
    }
    CALPOLESTR strings;
    CADWORD cookies;
    // Only the three shared visibility properties offer a list of choices. The sleeve's, 104, does
    // not, although it is a visibility property too.
    const bool choices = p.dispid >= 101 && p.dispid <= 103;
    ASSERT_EQ(browsing->GetPredefinedStrings(p.dispid, &strings, &cookies), choices ? S_OK : E_NOTIMPL);
    VARIANT value;
    VariantInit(&value);
    EXPECT_EQ(browsing->GetPredefinedValue(p.dispid, 1, &value), choices ? S_OK : E_NOTIMPL);
    // Where the call was refused, strings and cookies hold nothing to read or free, so the rest of
    // the round is skipped.
    if (!choices) continue;
    ASSERT_EQ(strings.cElems, 2u);
    // The first choice carries the cookie 1, the same number GetPredefinedValue was asked for
    // above. The palette passes such a cookie back to get the value for a chosen text.
    EXPECT_EQ(std::wstring(strings.pElems[0]), L"Shown");
    EXPECT_EQ(cookies.pElems[0], 1u);
    // The caller owns the lists. The texts are released as BSTRs and the two arrays with
    // CoTaskMemFree.
    for (ULONG i = 0; i < strings.cElems; ++i) SysFreeString(strings.pElems[i]);
    CoTaskMemFree(strings.pElems);
    CoTaskMemFree(cookies.pElems);
    EXPECT_EQ(value.vt, VT_I4);
  }
  // The family's display names stand whether or not the table has the property.
  for (DISPID dispid : {101, 102, 103, 111, 112, 113}) {
    CComBSTR name;
    // For the leggings, which have neither VisBack nor BackColor, 103 and 113 still get a name.
    // The category lookup below differs: it refuses what the table lacks.
    EXPECT_EQ(extension->GetDisplayName(dispid, &name), S_OK);
  }
  PROPCAT category = 0;
  for (const wchar_t* name : kFamilyLayers) {
    HRESULT found = S_OK;
    // A missing name gives DISPID_UNKNOWN, and that is what the category lookup must refuse.
    DISPID dispid = comtest::dispidOf(wrapper_, name, &found);
    if (found != S_OK) {
      EXPECT_EQ(categorize->MapPropertyToCategory(dispid, &category), E_NOTIMPL);
    }
  }
  categorize->Release();
  extension->Release();
  browsing->Release();
  // The property map: the table's rows, only the sleeve's naming its category's text.
  const ZCAD_OPMPROPMAP_ENTRY* map = w.propertyMap();
  std::size_t rows = 0;
  // The map ends with an entry whose dispId is 0. It must list the properties in the table's
  // order, as both are walked with the same index; the count after the loop catches a map that
  // stops early.
  for (; map[rows].dispId != 0; ++rows) {
    const Property& p = w.properties[rows];
    EXPECT_EQ(map[rows].dispId, p.dispid);
    EXPECT_EQ(map[rows].ctgId, p.category);
    EXPECT_EQ(map[rows].nCtgNameId, p.layer == kSleeve ? 47203u : 0u) << zchost::toUtf8(p.name);
    EXPECT_EQ(map[rows].nDisplayNameId, 0u);
  }
  EXPECT_EQ(rows, w.properties.size());
}

TEST_P(EachWrapper, FailuresNameTheWrappersInterface) {
  const Wrapper& w = GetParam();
  // Attached to no object, so every property has to fail. wrapper_ stays attached and is used only
  // to ask about error information.
  IDispatch* unattached = attachedTo(w, ZcDbObjectId::kNull);
  ISupportErrorInfo* support = as<ISupportErrorInfo>(IID_ISupportErrorInfo);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(*w.iid), S_OK);
  // Error information is promised for the wrapper's own interface and not for IDispatch, although
  // the wrapper answers to both.
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
  support->Release();
  for (const Property& p : w.properties) {
    SCOPED_TRACE(zchost::toUtf8(p.name));
    VARIANT value;
    const Outcome get = getByName(unattached, p.name, &value);
    // A failure behind Invoke arrives as DISP_E_EXCEPTION; the property's own E_FAIL and its
    // description travel in the exception record that Outcome takes them from.
    EXPECT_EQ(get.hr, DISP_E_EXCEPTION);
    EXPECT_EQ(get.scode, E_FAIL);
    // Of the visibility properties only the sleeve's get says why.
    const bool bare = p.kind == kVisibility && p.layer != kSleeve;
    EXPECT_EQ(get.description, bare ? L"" : L"Failed to open object.");
    if (p.kind == kVisibility) {
      VARIANT hide;
      VariantInit(&hide);
      hide.vt = VT_BOOL;
      const Outcome put = putByName(unattached, p.name, hide);
      EXPECT_EQ(put.hr, DISP_E_EXCEPTION);
      EXPECT_EQ(put.description, L"");
    }
  }
  // The error information names the wrapper's own interface.
  DISPPARAMS none{};
  VARIANT value;
  VariantInit(&value);
  // Row 2 is the first measurement in every table, a property whose get reports a message. No
  // exception record is passed, so Invoke returns the E_FAIL itself and the error information is
  // left for takeErrorInfo, which is the way to see the interface id.
  EXPECT_EQ(unattached->Invoke(w.properties[2].dispid, GUID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr,
                               nullptr),
            E_FAIL);
  const comtest::ErrorInfo info = comtest::takeErrorInfo();
  EXPECT_EQ(info.description, L"Failed to open object.");
  EXPECT_EQ(info.iid, *w.iid);
  unattached->Release();
}

TEST_P(EachWrapper, CreationFailsWithItsMessageAndFindsItsClassAgainOnceRegistered) {
  const Wrapper& w = GetParam();
  auto expectFailure = [&](const char* what) {
    // Names the step in any failure message, since the same check runs for four causes.
    SCOPED_TRACE(what);
    expectCreationFailure(*w.clsid, *w.iid, w.creationMessage);
  };
  // Each fault is switched off before the next is switched on, so every failure has a single
  // cause. The switches belong to the host and not to the wrapper, and one left on would also
  // break the successful creation at the end.
  zchost::setHostHeapFailing(true);
  expectFailure("no instance");
  zchost::setHostHeapFailing(false);
  zchost::setAppendFailure(Zcad::eOutOfMemory);
  expectFailure("append failed");
  zchost::setAppendFailure(Zcad::eOk);
  zchost::setDocumentLockStatus(Zcad::eNotApplicable);
  expectFailure("document lock denied");
  zchost::setDocumentLockStatus(Zcad::eOk);
  // The plug-in's class gone: creation fails; registered again, the next
  // creation looks it up again and succeeds.
  deleteZcRxClass(zcrxFindZcRxClass(w.runtimeClass));
  expectFailure("runtime class not registered");
  // Registration alone is not enough: the hierarchy has to be built again, as in the fixture's
  // set-up. After that the server must find the new class description rather than go on using the
  // deleted one.
  w.registerClass();
  zcrxBuildClassHierarchy();
  const auto [hr, attached] = createThrough(*w.clsid);
  ASSERT_EQ(hr, S_OK);
  // One garment from the fixture and one from this creation. The four failed attempts must have
  // left nothing in model space.
  EXPECT_EQ(modelSpace().length(), 2);
  DynamicGridEnt* fresh = nullptr;
  ASSERT_EQ(zcdbOpenObject(fresh, attached, ZcDb::kForRead), Zcad::eOk);
  // The description is looked up by name again, because the earlier one was deleted along with the
  // class.
  EXPECT_EQ(fresh->isA(), zcrxFindZcRxClass(w.runtimeClass));
  fresh->close();
}

// ValuesIn copies the rows. The label serves as the test's suffix, so it must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Tops, EachWrapper, testing::ValuesIn(kWrappers),
                         [](const testing::TestParamInfo<Wrapper>& info) { return std::string(info.param.label); });

// The leggings' shrink: a percent to the client, a fraction in the entity.
TEST_F(GarmentWrapper, TheLeggingsShrinkIsShownInPercentAndKeptAsAFraction) {
  // GarmentWrapper itself creates nothing; a test that is not parameterized picks its row here.
  create(wrapperNamed("TrousersLeggins"));
  ITrousersLegginsEntity* leggins = as<ITrousersLegginsEntity>(IID_ITrousersLegginsEntity);
  // Compared exactly and not with a tolerance, to pin down how the value is converted: divided by
  // 100 on the way in and multiplied by 100 on the way out. 10 comes back as 10, but 7 is kept as
  // 0.07, and 0.07 * 100 in doubles is 7.000000000000001. Rounding the result in the wrapper would
  // break this test.
  for (const auto& [given, kept, read] : {std::tuple{10.0, 0.1, 10.0}, std::tuple{7.0, 0.07, 7.000000000000001}}) {
    ASSERT_EQ(leggins->put_Shrink(given), S_OK);
    EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.measurementValue(L"Shrink"); }), kept);
    double back = 0;
    ASSERT_EQ(leggins->get_Shrink(&back), S_OK);
    EXPECT_EQ(back, read);
  }
  // No range: zero, negative values and values above 100 pass.
  for (double given : {0.0, -5.0, 250.0}) {
    ASSERT_EQ(leggins->put_Shrink(given), S_OK);
    // The same conversion outside the usual range: -5 is kept as -0.05 and 250 as 2.5.
    EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return e.measurementValue(L"Shrink"); }), given / 100.0);
  }
  // A recognizable start value, so it can be seen that the failing get below does not touch its
  // output.
  double untouched = 42;
  EXPECT_EQ(leggins->get_Shrink(nullptr), E_POINTER);
  leggins->Release();
  IDispatch* unattached = attachedTo(wrapperNamed("TrousersLeggins"), ZcDbObjectId::kNull);
  ITrousersLegginsEntity* other = nullptr;
  unattached->QueryInterface(IID_ITrousersLegginsEntity, reinterpret_cast<void**>(&other));
  // Called through the interface and not by name, so the E_FAIL comes back directly instead of as
  // DISP_E_EXCEPTION.
  EXPECT_EQ(other->get_Shrink(&untouched), E_FAIL);
  EXPECT_EQ(untouched, 42);  // nothing written
  EXPECT_EQ(comtest::takeErrorInfo().description, L"Failed to open object.");
  // Unlike the puts of the visibility properties, a measurement's put reports its message as well.
  EXPECT_EQ(other->put_Shrink(5), E_FAIL);
  EXPECT_EQ(comtest::takeErrorInfo().description, L"Failed to open object.");
  // Two references to the same wrapper are held, one per interface pointer, and each needs its own
  // release.
  other->Release();
  unattached->Release();
}

// The sleeve pair of the two blouse tops: the fourth layer's flag and
// colour, reached through the garment's own class.
TEST_F(GarmentWrapper, TheSleeveReachesTheBlousesFourthLayerAndNothingElse) {
  for (const char* label : {"BlouseBase", "BlouseSimple"}) {
    SCOPED_TRACE(label);
    const Wrapper& w = wrapperNamed(label);
    create(w);
    // Reads the flag and colour from the entity, not through the wrapper, so a property that only
    // remembers its value would not pass. The cast requires a garment with a sleeve, which both
    // labels are.
    auto sleeve = [&] {
      return withEntity([](DynamicGridEnt& e) {
        const SleeveTop& top = dynamic_cast<const SleeveTop&>(e);
        return std::pair<int, int>{top.layer4Visible(), top.layer4Color().colorIndex()};
      });
    };
    auto layers = [&] {
      return withEntity([](DynamicGridEnt& e) {
        return std::vector<int>{e.layer1Visible(), e.layer2Visible(), e.layer3Visible(), e.layer1Color().colorIndex(),
                                e.layer2Color().colorIndex(), e.layer3Color().colorIndex()};
      });
    };
    // Only the base blouse's starting state is fixed here; for the simple blouse the later checks
    // do not depend on it.
    if (std::string(label) == "BlouseBase") {
      EXPECT_EQ(sleeve(), (std::pair{1, 11}));  // a new base blouse's sleeve
    }
    // Taken before any put, so that after the sleeve's changes all flags and colours of the other
    // three layers can be compared at once.
    const std::vector<int> before = layers();
    VARIANT hide;
    VariantInit(&hide);
    hide.vt = VT_BOOL;
    hide.boolVal = VARIANT_FALSE;
    ASSERT_EQ(putByName(wrapper_, L"VisSleeve", hide).hr, S_OK);
    ASSERT_EQ(putByName(wrapper_, L"SleeveColor", dispatchOf(colourObject(5))).hr, S_OK);
    EXPECT_EQ(sleeve(), (std::pair{0, 5}));
    EXPECT_EQ(layers(), before);
    // The layers' properties leave the sleeve alone.
    ASSERT_EQ(putByName(wrapper_, L"VisBack", hide).hr, S_OK);
    // The test in the other direction: layer 3 is hidden and recoloured with an index other than
    // the sleeve's 5, and the sleeve must still be hidden with 5.
    ASSERT_EQ(putByName(wrapper_, L"BackColor", dispatchOf(colourObject(7))).hr, S_OK);
    EXPECT_EQ(sleeve(), (std::pair{0, 5}));
    // create overwrites the member on the next round, so the reference must go now. The null keeps
    // TearDown from releasing the wrapper a second time after the last round.
    wrapper_->Release();
    wrapper_ = nullptr;
  }
}

TEST_F(GarmentWrapper, TheSleeveOpensOnlyItsOwnGarmentAndItsGetSaysWhyItFailed) {
  create(wrapperNamed("BlouseBase"));
  // A base blouse's wrapper on a simple blouse: the layers open (any grid
  // entity does), the sleeve does not (not a base blouse).
  const auto [made, simpleId] = createThrough(CLSID_BlouseSimpleEntity);
  ASSERT_EQ(made, S_OK);
  // The pairing is made on purpose: the wrapper accepts the id of another garment, and only a
  // property that needs the garment's own class notices the difference.
  IDispatch* simple = attachedTo(wrapperNamed("BlouseBase"), simpleId);
  VARIANT value;
  // Shows that the object can be opened at all, so the sleeve's failures below are due to the
  // garment's class and not to a bad id.
  EXPECT_EQ(getByName(simple, L"VisConstruction", &value).hr, S_OK);
  Outcome o = getByName(simple, L"VisSleeve", &value);
  EXPECT_EQ(o.scode, E_FAIL);
  EXPECT_EQ(o.description, L"Failed to open object.");
  o = getByName(simple, L"SleeveColor", &value);
  EXPECT_EQ(o.scode, E_FAIL);
  EXPECT_EQ(o.description, L"Failed to open object.");
  VARIANT shown;
  VariantInit(&shown);
  shown.vt = VT_BOOL;
  shown.boolVal = VARIANT_TRUE;
  // The put fails on the same garment as the get but gives no description, so a client learns the
  // reason only by reading.
  o = putByName(simple, L"VisSleeve", shown);
  EXPECT_EQ(o.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(o.description, L"");
  simple->Release();

  // The document lock denied: the sleeve's get fails with its message, the
  // layers' gets still read, every put fails bare.
  IBlouseBaseEntity* blouse = as<IBlouseBaseEntity>(IID_IBlouseBaseEntity);
  zchost::setDocumentLockStatus(Zcad::eNotApplicable);
  VARIANT_BOOL flag = VARIANT_FALSE;
  // With the lock refused the sleeve's get fails while get_VisFront below succeeds, so even
  // reading the sleeve depends on the document lock.
  EXPECT_EQ(blouse->get_VisSleeve(&flag), E_FAIL);
  // The error information is taken after each failing call, so that the check for its absence
  // after put_VisSleeve does not find what an earlier call left.
  comtest::ErrorInfo info = comtest::takeErrorInfo();
  EXPECT_EQ(info.description, L"Failed to open object.");
  EXPECT_EQ(info.iid, IID_IBlouseBaseEntity);
  EXPECT_EQ(blouse->get_VisFront(&flag), S_OK);
  EXPECT_EQ(blouse->put_VisSleeve(VARIANT_FALSE), E_FAIL);
  EXPECT_FALSE(comtest::takeErrorInfo().present);
  IZcadZcCmColor* colour = nullptr;
  EXPECT_EQ(blouse->get_SleeveColor(&colour), E_FAIL);
  EXPECT_EQ(comtest::takeErrorInfo().description, L"Failed to open object.");
  zchost::setDocumentLockStatus(Zcad::eOk);
  // Checked on the entity once the lock is available again: the refused put must not have changed
  // the flag.
  EXPECT_EQ(withEntity([](DynamicGridEnt& e) { return flagOf(e, kSleeve); }), 1);
  // The null arguments are tried with the lock available and the wrapper attached, so E_POINTER
  // can only be due to the argument.
  EXPECT_EQ(blouse->get_VisSleeve(nullptr), E_POINTER);
  EXPECT_EQ(blouse->get_SleeveColor(nullptr), E_POINTER);
  EXPECT_EQ(blouse->put_SleeveColor(nullptr), E_POINTER);
  // Counts over the whole test: every lock taken on the way, also by calls that then failed, must
  // have been given back, or the document would stay locked for others.
  EXPECT_EQ(zchost::documentLocksHeld(), 0);
  blouse->Release();
}

}  // namespace
