"""The SVG drawing every picture generator of tools/ shares: elements written from attribute
lists in one markup style, a drawing that collects them, and the document around them.

A generator imports it with the tools folder on its path:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    from svg_drawing import Drawing, Markup
"""

SVG_NAMESPACE = "http://www.w3.org/2000/svg"


class Markup:
    """How a generator writes its markup: the format of numbers (as for format(), "g" or ".2f")
    and the quote around attribute values. Values that are strings are written as they are, so a
    caller keeps its own form where it wants one ("1.6", "round", a points list)."""

    def __init__(self, number="g", quote='"'):
        self.number = number
        self.quote = quote

    def value(self, value):
        if isinstance(value, str):
            return value
        return format(value, self.number)

    def attributes(self, pairs):
        """` name="value"` for each (name, value); a pair whose value is None is left out."""
        q = self.quote
        return "".join(f" {name}={q}{self.value(value)}{q}" for name, value in pairs if value is not None)

    def element(self, tag, pairs, content=None):
        """An element with its attributes; with `content` (text or markup) it is not self-closing."""
        attributes = self.attributes(pairs)
        if content is None:
            return f"<{tag}{attributes}/>"
        return f"<{tag}{attributes}>{content}</{tag}>"

    def document(self, pairs, children, separator="\n"):
        """The root svg element with the namespace first, each child on a line of its own after
        `separator`."""
        opening = "<svg" + self.attributes([("xmlns", SVG_NAMESPACE)] + list(pairs)) + ">"
        return opening + separator + separator.join(children) + "\n</svg>\n"


class Drawing:
    """A canvas in drawing units whose items are written in one markup style; `svg(scale)`
    enlarges the whole picture (for the pad) with the same viewBox."""

    def __init__(self, width, height, markup=None):
        self.width = width
        self.height = height
        self.markup = markup or Markup()
        self.items = []

    def add(self, item):
        self.items.append(item)

    def element(self, tag, pairs, content=None):
        self.add(self.markup.element(tag, pairs, content))

    def svg(self, scale, size_format=None, view_format=None, root_pairs=(), separator="\n  "):
        """The document: width and height scaled (in `size_format`, else the markup's number
        format), `root_pairs` before them, and the viewBox in drawing units (in `view_format`)."""
        size = self.markup.number if size_format is None else size_format
        view = self.markup.number if view_format is None else view_format
        width, height = format(self.width * scale, size), format(self.height * scale, size)
        view_box = f"0 0 {format(self.width, view)} {format(self.height, view)}"
        pairs = list(root_pairs) + [("width", width), ("height", height), ("viewBox", view_box)]
        return self.markup.document(pairs, self.items, separator)
