// The dialog templates: the About box and the help dialogs. Positions and sizes are in
// dialog units.

#include <string>
#include <utility>
#include <vector>

#include "resources/command_ids.h"
#include "resources/resource_name.h"
#include "resources/resources.h"

namespace resources {

namespace {

using Kind = ui::DialogItem::Kind;

ui::DialogItem text(int x, int y, int cx, int cy, std::string line) {
  return {Kind::LeftText, -1, std::move(line), x, y, cx, cy};
}

// Every dialog closes with its "OK" button.
ui::DialogItem okButton(int x, int y) {
  return {Kind::PushButton, ids::OkButton, "OK", x, y, 40, 18};
}

ui::DialogTemplate dialog(std::string caption, int x, int y, int cx, int cy,
                          std::vector<ui::DialogItem> items) {
  ui::DialogTemplate result;
  result.caption = std::move(caption);
  result.x = x;
  result.y = y;
  result.cx = cx;
  result.cy = cy;
  result.items = std::move(items);
  return result;
}

ui::DialogItem iconVL(int x, int y) {
  return {Kind::Icon, -1, "VL", x, y, 16, 16, &icon()};
}

ui::DialogTemplate about() {
  return dialog(
      "About ", 79, 14, 164, 145,
      {
          ui::DialogItem(Kind::BlackFrame, -1, "", 8, 8, 147, 106),
          ui::DialogItem(Kind::CenteredText, 102, "Velmoria 'Pick 5' Lottery Analyzer", 12, 15, 139,
                         9),
          iconVL(74, 40),
          ui::DialogItem(Kind::CenteredText, 103, "for MS-Windows 3.0 and Up", 32, 64, 100, 10),
          okButton(62, 121),
      });
}

struct NamedDialog {
  std::string_view name;
  ui::DialogTemplate dialog;
};

const std::vector<NamedDialog>& allDialogs() {
  static const std::vector<NamedDialog> dialogs = {
      {"About", about()},

      {"DIALOG_1",
       dialog("Frequency Analyses Help", 74, 14, 164, 39,
              {
                  text(6, 3, 157, 18,
                       "Analyze how many Times Numbers were drawn during Indicated Number of "
                       "Draws."),
                  okButton(62, 21),
              })},

      {"DIALOG_2",
       dialog("Regression Analyses Help", 22, 14, 274, 151,
              {
                  text(6, 3, 264, 9,
                       "Analyze Frequency and Regression of Drawings for Indicated Number of "
                       "Draws."),
                  text(6, 16, 254, 18,
                       "Colored Text show Regression Factor, Correlation Coefficient, and "
                       "Frequency (Expected Frequency in Brackets) of Drawing for Indicated "
                       "Number."),
                  text(6, 35, 213, 9,
                       "Each Color is attributed to a Particular Number of Tested Draws."),
                  text(6, 45, 259, 18,
                       "Positive Regression Factor means Increasing the Number Drawing Frequency "
                       "during Tested Drawings, Negative means Decreasing."),
                  text(6, 64, 265, 27,
                       "Correlation Coefficient indicates how Closely the Line of Regression is "
                       "Related to Actual Increasing or Decreasing of Drawing Frequency. In "
                       "Brackets Correlation Coefficient shown in Percents. The Best Possible "
                       "Correlation = 1 or -1 (100 %)."),
                  text(6, 92, 244, 18,
                       "Graphic Representation of Regression for Particular Set of Drawings is "
                       "shown on Graph as a Colored Line. Vertical Lines show Actual Drawings."),
                  text(6, 113, 250, 18,
                       "To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                       "Pop-Up 'Number to Test' Menu."),
                  okButton(117, 132),
              })},

      {"DIALOG_3",
       dialog("Conjunction Analyses Help", 68, 14, 182, 69,
              {
                  text(6, 3, 177, 18,
                       "Analyze how many Times Numbers were drawn with Particular Number during "
                       "Indicated Number of Draws."),
                  text(6, 25, 164, 24,
                       "Select Number to test by Clicking the Left Mouse Button over the Number "
                       "or Vertical Line on Graph for that Number."),
                  okButton(71, 47),
              })},

      {"DIALOG_4",
       dialog("'OVERDUE' Chart Analyses Help", 67, 14, 186, 86,
              {
                  text(6, 3, 172, 26,
                       "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in "
                       "Near Future, if there is a Tendency for the Frequencies to become "
                       "'Equal'."),
                  text(6, 35, 180, 28,
                       "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very "
                       "Often Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for "
                       "Drawing(?)."),
                  okButton(73, 67),
              })},

      {"DIALOG_5",
       dialog("Frequency Chart Help", 67, 14, 187, 52,
              {
                  text(6, 3, 175, 18,
                       "Analyze Number of Times Numbers were drawn from Saturday September 2, "
                       "1995 to Selected Date."),
                  text(6, 24, 185, 9, "First select End-Date for the Chart, then View the Chart."),
                  okButton(73, 34),
              })},

      {"DIALOG_5a",
       dialog("Frequency Chart - Select Date Help", 65, 14, 191, 149,
              {
                  text(6, 3, 172, 18,
                       "Analyze Number of Times Numbers were drawn from Saturday September 2, "
                       "1995 to Selected Date."),
                  text(6, 23, 118, 9, "First select End-Date for the Chart."),
                  text(6, 35, 53, 9, "To select Date:"),
                  text(12, 47, 169, 27,
                       "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, "
                       "500, or 1000 Draws Back or Forward, or/and"),
                  text(12, 73, 178, 36,
                       "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 "
                       "Draws Back, 1 Draw Ahead,8 Draws Ahead, to First Entered Draw (Saturday "
                       "September 2, 1995), or to Last Entered Draw."),
                  text(6, 115, 169, 18,
                       "When Date is selected click on 'View Chart' Button to View the Chart."),
                  okButton(75, 131),
              })},

      {"DIALOG_5b",
       dialog("Frequency Chart Help", 67, 14, 181, 42,
              {
                  text(6, 3, 172, 18,
                       "Analyze Number of Times Numbers were drawn from Saturday September 2, "
                       "1995 to Selected Date."),
                  okButton(70, 23),
              })},

      {"DIALOG_6",
       dialog("'PATTERNS' Analyses Help", 63, 14, 197, 86,
              {
                  text(6, 3, 173, 9, "Analyze 'Patterns' composed from Past 208 Draws."),
                  text(6, 17, 189, 27,
                       "Each Small Vertical Magenta Line represents one Draw of a Number. Numbers "
                       "are each in One Row of Magenta Lines. Indicated Number is Highlighted "
                       "with Yellow Color."),
                  text(6, 49, 184, 18,
                       "To change Indicated Number click the Left Mouse Button over the Row or "
                       "Draw of Interest."),
                  okButton(78, 67),
              })},

      {"DIALOG_7",
       dialog("Enter New or Change Old Data Help", 95, 14, 132, 74,
              {
                  text(6, 3, 116, 18,
                       "Entering Numbers of New Draw or Changing Number(s) of Old Data."),
                  text(6, 25, 123, 27,
                       "First Select Date for Input, then Enter New or Change Old Number(s), and "
                       "Finally Save the Input."),
                  okButton(46, 54),
              })},

      {"DIALOG_7a",
       dialog("Enter New or Change Old Data - Select Date Help", 57, 14, 207, 112,
              {
                  text(6, 3, 198, 9, "Enter New or Change Old Number(s) (up to 208 Draws Back)."),
                  text(6, 16, 102, 9, "First select Date for Changes."),
                  text(17, 29, 58, 9, "To select Date:"),
                  text(17, 42, 177, 27,
                       "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 "
                       "Draws Back, 1 Draw Ahead, 8 Draws Ahead, or to Last Entered Draw."),
                  text(6, 74, 192, 18,
                       "When Date is selected click on 'Enter/Change Data' Button to do the "
                       "Input."),
                  okButton(83, 92),
              })},

      {"DIALOG_7b",
       dialog("Enter New or Change Old Data Help", 19, 14, 280, 121,
              {
                  text(6, 3, 181, 9, "Enter New or Change Old Numbers for Selected Date."),
                  text(6, 17, 250, 18,
                       "New Numbers: to enter Number click Left Mouse Button over the Number. "
                       "Selected Number will be inside Red Rectangle."),
                  text(6, 38, 262, 27,
                       "Old Numbers: to change Number First deselect Unwanted Number by clicking "
                       "Left Mouse Button over the Number. Red Rectangle should disappear. Select "
                       "New Number by Clicking Left Mouse Button over Desired Number."),
                  text(6, 62, 260, 9, "Selected Number will be Inside a Red Rectangle."),
                  text(6, 74, 265, 27,
                       "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' "
                       "appears. Now, save New Input by Clicking 'Save New Data and Exit' (top) "
                       "Button. To abandon Entering just Click 'Exit without Saving' Button."),
                  okButton(120, 103),
              })},

      {"DIALOG_8",
       dialog("Archives and Trend Graph Help", 86, 14, 149, 63,
              {
                  text(6, 3, 143, 18,
                       "Analyze Frequency Trend Graph of Number Drawing from Selected Date."),
                  text(6, 24, 140, 18, "First select Start-Date for Graph, then View the Graph."),
                  okButton(54, 42),
              })},

      {"DIALOG_8a",
       dialog("Archives and Trend Graph - Select Date Help", 65, 14, 190, 151,
              {
                  text(6, 3, 170, 18,
                       "Analyze Frequency Trend of Numbers Drawing from Selected Date."),
                  text(6, 27, 122, 9, "First select Start-Date for the Graph."),
                  text(6, 39, 57, 9, "To select Date:"),
                  text(10, 49, 165, 27,
                       "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, "
                       "500, or 1000 Draws Back or Forward, or/and"),
                  text(10, 74, 176, 36,
                       "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 "
                       "Draws Back, 1 Draw Ahead, 8 Draws Ahead, to First Entered Draw (Saturday "
                       "September 2, 1995), or to the Last Entered Draw."),
                  text(6, 112, 167, 18,
                       "When Date is Selected click on 'View Graph' Button to View the Graph."),
                  okButton(75, 130),
              })},

      {"DIALOG_8b",
       dialog("Trend Graph Help", 76, 14, 169, 102,
              {
                  text(6, 3, 141, 17,
                       "Graph shows Frequency Trend of Number Drawing between two Indicated "
                       "Dates."),
                  text(6, 25, 164, 27,
                       "When Red Line goes Up, it means the Frequency of Drawing a Particular "
                       "Number was Increasing, when it goes Down, Frequency was Decreasing."),
                  text(6, 55, 128, 27,
                       "To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                       "Pop-Up 'Number to Test' Menu."),
                  okButton(64, 83),
              })},

      {"DIALOG_9",
       dialog("Skipping Habit Table Help", 54, 14, 217, 117,
              {
                  text(6, 4, 205, 18,
                       "Analyze Skipping Habit of Drawing of Particular Number during Indicated "
                       "Number of Draws."),
                  text(6, 27, 195, 9, "Select Number of Draws from 'Draws to Test' Pop-Up Menu."),
                  text(6, 40, 71, 9, "Possible Selections:"),
                  text(82, 40, 62, 9, "1. Past 208 Draws"),
                  text(152, 40, 63, 9, "2. Past 104 Draws"),
                  text(15, 52, 59, 9, "3. Past 52 Draws"),
                  text(82, 52, 60, 9, "4. Past 24 Draws"),
                  text(152, 52, 60, 9, "5. Past 12 Draws"),
                  text(15, 64, 128, 9, "6. Since Saturday September 2, 1995"),
                  text(6, 77, 200, 18,
                       "To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                       "Pop-Up 'Number to Test' Menu."),
                  okButton(88, 96),
              })},

      {"DIALOG_0",
       dialog("Random Number Generator Help", 79, 14, 163, 61,
              {
                  text(6, 3, 129, 9, "Generate a Set of 5 Random Numbers."),
                  text(6, 16, 155, 18,
                       "To generate New Set of Random Numbers click on 'Generate New Random "
                       "Numbers' Button."),
                  okButton(61, 38),
              })},

      {"DIALOG_AR",
       dialog("Add Results Help", 19, 14, 280, 131,
              {
                  text(6, 3, 268, 9, "Add the Results of New Draws to the History."),
                  text(6, 16, 268, 27,
                       "Paste the Lottery's Results into the Box (Ctrl+V, Shift+Insert or the "
                       "Middle Mouse Button) or Type them: the Date and the Five Numbers of each "
                       "Draw, as the Lottery's Pages show them."),
                  text(6, 47, 268, 18,
                       "Below the Box the Window tells what it has Read: how many New Draws, "
                       "their First and Last Dates, how many were Stored already, and the First "
                       "Line it cannot Read."),
                  text(6, 69, 268, 27,
                       "When every Line is Sound click on 'Add' to Store the New Draws. Nothing "
                       "is Stored while a Line is wrong. To leave without Storing just Click "
                       "'Exit'."),
                  okButton(120, 107),
              })},

      {"DIALOG_OH",
       dialog("Import History Help", 19, 14, 280, 86,
              {
                  text(6, 3, 268, 18,
                       "Choose the File of the History to Import: open a Folder of the "
                       "'Directories' List (Enter or a Double Click), then choose a File of the "
                       "List, or type its Name."),
                  text(6, 25, 268, 9,
                       "'List Files of Type' shows the History Files (*.csv) or All Files (*.*)."),
                  text(6, 38, 268, 18,
                       "The Imported History replaces the Stored one after a Question; the "
                       "History it replaces is kept beside it."),
                  okButton(120, 62),
              })},

      {"DIALOG_SH",
       dialog("Export History Help", 19, 14, 280, 74,
              {
                  text(6, 3, 268, 18,
                       "Choose the Folder of the 'Directories' List and type the Name of the "
                       "File to Write the History to."),
                  text(6, 25, 268, 18, "A File of that Name is replaced only after a Question."),
                  okButton(120, 50),
              })},

      {"DIALOG_T1",
       dialog(
           "My Tickets Help", 19, 14, 280, 123,
           {
               text(6, 3, 268, 9, "Keep the Tickets you Play and See how they Matched the Draws."),
               text(6, 16, 268, 18,
                    "To Add a Ticket click Left Mouse Button over Five Numbers of the Grid, or "
                    "Type them, then click on 'Add Ticket' or press Enter. It is Played from "
                    "the Next Draw on."),
               text(6, 38, 268, 18,
                    "Select a Ticket in the List to See how many Times it Matched 0 to 5 "
                    "Numbers, beside what a Fair Draw gives, and its Best Match."),
               text(6, 60, 268, 27,
                    "To Remove the Selected Ticket click on 'Remove Ticket' and Answer the "
                    "Question. 'pick5-cli tickets' Lists the same Tickets, and 'pick5-cli "
                    "check' Checks them."),
               okButton(120, 99),
           })},

      {"DIALOG_T2",
       dialog("Build a Wheel Help", 19, 14, 280, 132,
              {
                  text(6, 3, 268, 18,
                       "Find Few Tickets that Guarantee a Match: whenever M Drawn Numbers are "
                       "among Yours, some Ticket holds T of them (T-if-M)."),
                  text(6, 25, 268, 18,
                       "Choose 6 to 30 Numbers on the Grid and a Guarantee, then click on "
                       "'Build'. 'Cancel' Stops the Search at once."),
                  text(6, 47, 268, 27,
                       "While it Searches the Window shows the Best Wheel so far, its Size, the "
                       "Lower Bound and the Best Known Size. The Wheel Found is Checked against "
                       "every Set of Drawn Numbers."),
                  text(6, 78, 268, 18,
                       "'Keep as My Tickets' Adds its Tickets from the Next Draw, beside the "
                       "Tickets already Kept."),
                  okButton(120, 108),
              })},

      {"DIALOG_T3",
       dialog("Test a Rule Help", 19, 14, 280, 132,
              {
                  text(6, 3, 268, 18,
                       "Test a Rule of Choosing Numbers on the Past: at every Draw the Rule "
                       "Chooses from the Draws before it alone."),
                  text(6, 25, 268, 18,
                       "Choose the Rule with the Buttons at the Left and the Sets it Chooses a "
                       "Draw with 'Sets DOWN' and 'Sets UP', and Type the First and the Last Draw "
                       "Tested."),
                  text(6, 47, 268, 27,
                       "The Chart shows how many Sets Matched 0 to 5 Numbers of their Draw "
                       "(Purple) beside what Chance gives (Dark Red), then the Mean Matches with "
                       "their Interval and the Verdict."),
                  text(6, 78, 268, 18,
                       "A Rule that Matches no more than Chance does not Predict the Draws."),
                  okButton(120, 108),
              })},

      {"DIALOG_T4",
       dialog("Is a Number Unusual? Help", 19, 14, 280, 112,
              {
                  text(6, 3, 268, 18,
                       "Judge whether any Number was Drawn more or less Often than Chance gives, "
                       "over the Indicated Number of Draws."),
                  text(6, 25, 268, 27,
                       "Each Number shows its Count and its p-Value after the Correction for "
                       "Testing Thirty Numbers together; Red Numbers Differ at the 5 % Level. "
                       "The Uniformity Test Judges all Thirty Counts at once."),
                  text(6, 56, 268, 18,
                       "A Number that Differed is no Likelier to be Drawn Next: every Draw is "
                       "made Afresh."),
                  okButton(120, 88),
              })},
  };
  return dialogs;
}

}  // namespace

const ui::DialogTemplate* findDialog(std::string_view name) {
  for (const NamedDialog& entry : allDialogs())
    if (sameResourceName(entry.name, name))
      return &entry.dialog;
  return nullptr;
}

std::vector<std::string_view> dialogNames() {
  std::vector<std::string_view> names;
  for (const NamedDialog& entry : allDialogs())
    names.push_back(entry.name);
  return names;
}

}  // namespace resources
