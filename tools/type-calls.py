#!/usr/bin/env python3
"""Writes a C++ source that makes every call the real host's type classes
declare: each member function, each namespace function and each named
constant of UnitType, WeaponType, TechType, ... as found in the real host's
headers. Compiled against our interface and linked with our platform
library, it shows that a bot using any of those calls builds unchanged.

usage: type-calls.py BWAPI_INCLUDE_DIR OUTPUT.cpp
"""
import re
import sys

# Each value type and the namespace holding its constants and functions.
TYPES = {
    'UnitType': 'UnitTypes', 'WeaponType': 'WeaponTypes', 'TechType': 'TechTypes',
    'UpgradeType': 'UpgradeTypes', 'Race': 'Races', 'UnitSizeType': 'UnitSizeTypes',
    'DamageType': 'DamageTypes', 'ExplosionType': 'ExplosionTypes', 'Order': 'Orders',
    'BulletType': 'BulletTypes', 'UnitCommandType': 'UnitCommandTypes',
}


def without_comments(text):
    return re.sub(r'//.*', '', re.sub(r'/\*.*?\*/', '', text, flags=re.S))


def argument_for(parameters):
    """A value for a call: nothing where every parameter has a default."""
    if not parameters or '=' in parameters:
        return ''
    return 'std::string("Terran Marine")' if 'string' in parameters else '1'


def calls_of(cls, space, header):
    body = header[header.index('class ' + cls):header.index('namespace ' + space)]
    tail = header[header.index('namespace ' + space):]
    value = cls[0].lower() + cls[1:]
    lines = [
        f'  {cls} {value};',
        f'  {value} = 1;  // from an id',
        f'  sink += {value};  // to an id',
        f'  sink += {value} == {space}::None || {value} < {space}::Unknown;',
    ]
    for m in re.finditer(r'(\w+)\s*\(([^)]*)\)\s*const\s*;', body):
        lines.append(f'  (void){value}.{m.group(1)}({argument_for(m.group(2).strip())});')
    for m in re.finditer(r'^\s*[\w:<>&,\s]+?[\s&*]+(\w+)\s*\(([^)]*)\)\s*;', tail, re.M):
        name = m.group(1)
        call = f'{space}::{name}({argument_for(m.group(2).strip())})'
        lines.append(f'  {call};' if name == 'init' else f'  (void){call};')
    for m in re.finditer(r'extern\s+const\s+\w+\s+(\w+)\s*;', tail):
        lines.append(f'  sink += {space}::{m.group(1)}.getID();')
    return lines


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    include, output = sys.argv[1], sys.argv[2]
    lines = ['#include <BWAPI.h>', '#include <string>', 'using namespace BWAPI;',
             'int main() {', '  int sink = 0;']
    for cls, space in TYPES.items():
        with open(f'{include}/BWAPI/{cls}.h') as header:
            lines += calls_of(cls, space, without_comments(header.read()))
    lines += ['  return sink == 0 ? 1 : 0;', '}']
    with open(output, 'w') as out:
        out.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
