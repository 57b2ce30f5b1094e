// IZELSketchAccessor: what the Sketch's panes, drawing objects and undo
// actions may ask of the control. An interface without data; the control
// implements it.
#pragma once

#include <windows.h>

class CScrollBar;
class CZELSketchIcon;
class CZELSketchLabel;

class IZELSketchAccessor {
 public:
  virtual int GetCurrentTool() = 0;
  // Scrolls the open pane.
  virtual CScrollBar* GetPaneScrollBar() = 0;
  virtual int GetHotPaneItem() = 0;
  virtual void SetHotPaneItem(int nItem) = 0;
  // Empty while there is no window.
  virtual RECT GetClientRect() = 0;
  // Invalidated with erasing.
  virtual void InvalidateArea(int nLeft, int nTop, int nRight, int nBottom) = 0;
  // Activates the form and gives the control the focus.
  virtual void ActivateControl() = 0;
  // The label and icon that follow the mouse while they are placed.
  virtual CZELSketchLabel* GetPlacementLabel() = 0;
  virtual CZELSketchIcon* GetPlacementIcon() = 0;
  virtual int GetSelectedPredrawn() = 0;
  virtual void SetSelectedPredrawn(int nIndex) = 0;
  // Shows the properties dialog of a predrawn definition.
  virtual void EditPredrawnDefinition(int nIndex) = 0;
  virtual HWND GetControlWindow() = 0;

 protected:
  ~IZELSketchAccessor() = default;
};
