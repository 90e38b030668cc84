// The main window brought into line with the model after a connection file
// was read, after New and after batch input (KestrumWin.assigndatajustread). Private to ui/main.
#pragma once

/// Selects the stored sections, lays the panel out for the stored
/// configuration, fills the load boxes from the records by the rules the
/// reader applies (each girder beam keeps its own moment), marks both sides
/// for design and fits the drawing to the window twice. Installed into the
/// data model's AssignDataJustReadHook.
void FillWindowFromModel();
