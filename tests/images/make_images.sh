#!/usr/bin/env bash
# Makes the image fixtures of the icon tests with ImageMagick (Debian's
# imagemagick), a tool no one here wrote: PNG files of every colour type,
# each with the RGBA pixels ImageMagick reads from it, and icon files of
# the forms current tools write. Run by hand; the outputs are committed.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An odd size, so that rows end inside a byte and every interlace pass is uneven.
convert -size 37x23 gradient:'#ff2000-#0030ff' \
    \( -size 37x23 gradient:white-'#202020' \) -alpha off -compose copy_opacity -composite \
    "$work/source.png"
convert -size 37x23 gradient:white-black "$work/grey.png"
convert -size 37x23 xc:white -fill '#c00000' -draw 'rectangle 5,3 20,15' \
    -fill '#00a000' -draw 'circle 28,12 33,18' "$work/flat.png"

make_png() {   # name, source, output prefix (PNG32: and the like, or png:), options
    local name=$1 source=$2 prefix=$3
    shift 3
    convert "$work/$source" "$@" "${prefix}png/$name.png"
    convert "png/$name.png" -depth 8 "rgba:png/$name.rgba"
}
mkdir -p png
make_png rgba8 source.png PNG32:
make_png rgba16 source.png PNG64: -depth 16
make_png rgb8 flat.png PNG24: -alpha off
make_png grey8 grey.png png: -colorspace gray -depth 8 -define png:color-type=0
make_png grey4 grey.png png: -colorspace gray -depth 4 -define png:color-type=0 -define png:bit-depth=4
make_png grey1 grey.png png: -monochrome -define png:color-type=0 -define png:bit-depth=1
make_png palette flat.png png: -colors 3 -define png:color-type=3 -define png:bit-depth=2
make_png palette_alpha source.png PNG8: -colors 16
make_png grey_alpha source.png png: -colorspace gray -define png:color-type=4
make_png interlaced source.png PNG32: -interlace PNG
# What each file holds, to see that the options were honoured: colour type, depth, interlace.
for f in png/*.png; do
    printf '%s ' "$f"
    od -An -tu1 -j24 -N5 "$f" | awk '{print "depth", $1, "colour type", $2, "interlace", $5}'
done

# Icon files, made by icoutils' icotool as current tools make them: four
# sizes in four colours, 32 x 32 the only one with transparency (the 256
# one stored as PNG); a 48 x 48 of 256 colours; only a large PNG image, top
# half blue and bottom half white; only a 16 x 16 one, its right half transparent.
convert -size 16x16 xc:lime "$work/16.png"
convert -size 32x32 xc:none -fill red -draw 'rectangle 0,0 15,31' "$work/32.png"
convert -size 48x48 xc:blue "$work/48.png"
convert -size 256x256 xc:yellow "$work/256.png"
icotool -c -o sizes.ico -b 4 "$work/16.png" -b 32 "$work/32.png" -b 8 "$work/48.png" -r "$work/256.png"
convert -size 48x48 xc:'#0000c8' "$work/dark.png"
icotool -c -o palette.ico -b 8 "$work/dark.png"
convert -size 256x128 xc:blue \( -size 256x128 xc:white \) -append "$work/large.png"
icotool -c -o large.ico -r "$work/large.png"
convert -size 16x16 xc:none -fill '#ff00ff' -draw 'rectangle 0,0 7,15' "$work/small.png"
icotool -c -o small.ico -b 32 "$work/small.png"
icotool -l sizes.ico palette.ico large.ico small.ico
