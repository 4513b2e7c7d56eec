#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
"""Finds, measures, photographs and closes a top-level X11 window by its title.

  x11window.py wait TITLE SECONDS   prints "id width height x y" of the shown window
  x11window.py shot ID FILE.png     saves the window's pixels as a PNG
  x11window.py close ID             asks the window to close, as a window manager does
  x11window.py gone TITLE SECONDS   waits until no window of that title is shown
  x11window.py keys ID KEY...       gives the window the focus and types the keys, as
                                    X keysym names with modifiers: F1, alt+f, Right
  x11window.py names                prints WM_NAME, a tab and _NET_WM_NAME of every shown
                                    window, one a line
  x11window.py frame ID             prints "x y" of the window's frame, the outermost
                                    window the window manager put around it
  x11window.py wm SECONDS           waits until a window manager runs
  x11window.py menus TITLE          prints "x y width height name" of every menu title of
                                    the window's menu bar, read through AT-SPI
  x11window.py controls TITLE       prints "x y width height role name" of the window,
                                    then of every control shown in it, read through AT-SPI
  x11window.py screen               prints "width height" of the screen

Under a window manager the program's windows sit inside frames, so windows are looked
for through the whole tree, not only among the root's children.
"""
import struct
import sys
import time
import zlib

from Xlib import X, XK, Xatom, display, protocol
from Xlib.ext import xtest


def title_of(d, w):
    utf8 = w.get_full_property(d.intern_atom('_NET_WM_NAME'), d.intern_atom('UTF8_STRING'))
    if utf8 is not None:
        return utf8.value.decode('utf-8', 'replace')
    name = w.get_wm_name()
    return name.decode('latin-1') if isinstance(name, bytes) else name


def shown(d, w=None, depth=0):
    """The shown windows that carry a title, inside frames as well."""
    w = w or d.screen().root
    try:
        children = w.query_tree().children
    except Exception:
        return
    for c in children:
        try:
            if c.get_attributes().map_state != X.IsViewable:
                continue
            named = (c.get_full_property(Xatom.WM_NAME, X.AnyPropertyType) is not None or
                     c.get_full_property(d.intern_atom('_NET_WM_NAME'),
                                         X.AnyPropertyType) is not None)
        except Exception:
            continue
        if named:
            yield c
        elif depth < 3:
            yield from shown(d, c, depth + 1)


def find(d, title):
    for w in shown(d):
        try:
            if title_of(d, w) == title:
                return w
        except Exception:
            continue
    return None


def frame(d, wid):
    root = d.screen().root
    w = d.create_resource_object('window', wid)
    while True:
        parent = w.query_tree().parent
        if parent.id == root.id:
            break
        w = parent
    g = w.get_geometry()
    pos = w.translate_coords(root, 0, 0)
    print(-pos.x, -pos.y, g.width, g.height)
    return 0


def wm(d, seconds):
    check = d.intern_atom('_NET_SUPPORTING_WM_CHECK')
    end = time.time() + seconds
    while time.time() < end:
        if d.screen().root.get_full_property(check, X.AnyPropertyType) is not None:
            return 0
        time.sleep(0.1)
    print('no window manager runs', file=sys.stderr)
    return 1


def frames_titled(title):
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)

    def frames(node, depth=0):
        if node is None or depth > 2:
            return
        try:
            if node.getRole() == pyatspi.ROLE_FRAME and node.name == title:
                yield node
            for i in range(node.childCount):
                yield from frames(node.getChildAtIndex(i), depth + 1)
        except Exception:
            return

    return frames(desktop)


def menus(title):
    import pyatspi  # only the accessibility commands need it
    for window in frames_titled(title):
        for i in range(window.childCount):
            bar = window.getChildAtIndex(i)
            if bar.getRole() != pyatspi.ROLE_MENU_BAR:
                continue
            for j in range(bar.childCount):
                item = bar.getChildAtIndex(j)
                if item.getRole() == pyatspi.ROLE_SEPARATOR:
                    continue
                r = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print(r.x, r.y, r.width, r.height, item.name)
            return 0
    print('no menu bar in a window titled %r' % title, file=sys.stderr)
    return 1


def controls(title):
    import pyatspi

    def extents(node):
        r = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return '%d %d %d %d %s %s' % (r.x, r.y, r.width, r.height,
                                      node.getRoleName().replace(' ', '-'), node.name)

    def showing(node, depth=0):
        if depth > 12:
            return
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            states = child.getState()
            if not states.contains(pyatspi.STATE_SHOWING):
                continue
            yield child
            yield from showing(child, depth + 1)

    for window in frames_titled(title):
        print(extents(window))
        for control in showing(window):
            print(extents(control))
        return 0
    print('no window titled %r' % title, file=sys.stderr)
    return 1


def wait(d, title, seconds):
    end = time.time() + seconds
    while time.time() < end:
        w = find(d, title)
        if w is not None:
            g = w.get_geometry()
            pos = w.translate_coords(d.screen().root, 0, 0)
            print(w.id, g.width, g.height, -pos.x, -pos.y)
            return 0
        time.sleep(0.1)
    print('no window titled %r appeared' % title, file=sys.stderr)
    return 1


def png(path, width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))
    raw = b''.join(b'\0' + r for r in rows)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


def shot(d, wid, path):
    w = d.create_resource_object('window', wid)
    g = w.get_geometry()
    image = w.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xffffffff)
    if image.depth not in (24, 32):
        print('a screenshot needs a display of depth 24', file=sys.stderr)
        return 1
    data = image.data
    stride = len(data) // g.height
    rows = []
    for y in range(g.height):
        line = data[y * stride:y * stride + 4 * g.width]
        rgb = bytearray(3 * g.width)
        rgb[0::3] = line[2::4]  # the server sends blue, green, red, pad
        rgb[1::3] = line[1::4]
        rgb[2::3] = line[0::4]
        rows.append(bytes(rgb))
    png(path, g.width, g.height, rows)
    return 0


def close(d, wid):
    w = d.create_resource_object('window', wid)
    protocols = d.intern_atom('WM_PROTOCOLS')
    delete = d.intern_atom('WM_DELETE_WINDOW')
    event = protocol.event.ClientMessage(window=w, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    w.send_event(event, event_mask=X.NoEventMask)
    d.flush()
    return 0


def names(d):
    net_wm_name = d.intern_atom('_NET_WM_NAME')

    def text(prop):
        if prop is None:
            return ''
        # STRING is Latin-1; UTF8_STRING is what Qt writes for the rest.
        codec = 'latin-1' if prop.property_type == Xatom.STRING else 'utf-8'
        value = prop.value
        return value.decode(codec, 'replace') if isinstance(value, bytes) else value

    lines = []
    for w in shown(d):
        try:
            wm_name = w.get_full_property(Xatom.WM_NAME, X.AnyPropertyType)
            net_name = w.get_full_property(net_wm_name, X.AnyPropertyType)
        except Exception:
            continue
        if wm_name is not None or net_name is not None:
            lines.append('%s\t%s\n' % (text(wm_name), text(net_name)))
    # At once: a reader that stops at the first match leaves nothing half written.
    sys.stdout.write(''.join(lines))
    return 0


def gone(d, title, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if find(d, title) is None:
            return 0
        time.sleep(0.1)
    print('the window titled %r is still shown' % title, file=sys.stderr)
    return 1


MODIFIERS = {'alt': 'Alt_L', 'ctrl': 'Control_L', 'shift': 'Shift_L'}


def keys(d, wid, names):
    w = d.create_resource_object('window', wid)
    w.set_input_focus(X.RevertToParent, X.CurrentTime)
    d.sync()
    time.sleep(0.3)
    for name in names:
        parts = name.split('+')
        codes = []
        for part in parts:
            sym = XK.string_to_keysym(MODIFIERS.get(part.lower(), part))
            if sym == 0:
                print('unknown key %r' % part, file=sys.stderr)
                return 2
            codes.append(d.keysym_to_keycode(sym))
        for code in codes:
            xtest.fake_input(d, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(d, X.KeyRelease, code)
        d.sync()
        time.sleep(0.3)  # let each key's menu or window open
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == 'menus':
        return menus(argv[2])
    if len(argv) == 3 and argv[1] == 'controls':
        return controls(argv[2])
    d = display.Display()
    if len(argv) == 2 and argv[1] == 'screen':
        g = d.screen().root.get_geometry()
        print(g.width, g.height)
        return 0
    if len(argv) == 3 and argv[1] == 'frame':
        return frame(d, int(argv[2]))
    if len(argv) == 3 and argv[1] == 'wm':
        return wm(d, float(argv[2]))
    if len(argv) == 4 and argv[1] == 'wait':
        return wait(d, argv[2], float(argv[3]))
    if len(argv) == 4 and argv[1] == 'shot':
        return shot(d, int(argv[2]), argv[3])
    if len(argv) == 3 and argv[1] == 'close':
        return close(d, int(argv[2]))
    if len(argv) == 4 and argv[1] == 'gone':
        return gone(d, argv[2], float(argv[3]))
    if len(argv) == 2 and argv[1] == 'names':
        return names(d)
    if len(argv) >= 4 and argv[1] == 'keys':
        return keys(d, int(argv[2]), argv[3:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
