# The end-to-end tests' helpers are the display helpers the scripts share.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/display.sh"
