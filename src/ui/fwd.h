#pragma once

// The toolkit's components by name, for headers that only hold handles to them.
namespace brisolet::ui {

class Button;
class Grid;
class Label;
class Panel;
class ProgressBar;
class RowLayout;
class ScrollView;
class Slider;
class Sprite;
class Table;
class TextInput;
class Toggle;
class Typewriter;
class Widget;
class WidgetTween;

}  // namespace brisolet::ui
