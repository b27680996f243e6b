/*
 * Only forward-declares frmResults; including it brings no definition along.
 */
#pragma once

class frmResults;
