#pragma once

// The three location actions of a worksheet, on its location panel.
namespace korvel::refdata {

class LocationPanel;

// "Βρες τον Δήμο": the area list of the calculation date's set; on a choice the panel shows the
// area and everything that depended on the earlier area is emptied.
void ChooseArea(LocationPanel& panel);

// "Βρες τον Δρόμο": the street list of the area's municipality; on a choice the panel shows the
// main street and the block and coefficients are emptied.
void ChooseMainStreet(LocationPanel& panel);

// "Βρες το Οικοδομικό Τετράγωνο": the city-block dialog on the main street; on OK the panel takes
// the block, its streets and coefficients, and the history of the four valuation periods.
void ChooseBlock(LocationPanel& panel);

}  // namespace korvel::refdata
