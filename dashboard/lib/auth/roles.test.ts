import { describe, expect, it } from 'vitest';
import { canChangeNumbers, canManageBilling, canManageStaff, canOpenRoute, canOpenSettings } from './roles';

describe('canOpenRoute', () => {
  it.each<[string | undefined, string, boolean]>([
    ['agent', '/dashboard', true],
    ['agent', '/dashboard/conversations', true],
    ['agent', '/dashboard/help', true],
    ['agent', '/dashboard/help/x', false],
    ['agent', '/dashboard/customers', false],
    ['agent', '/dashboard/settings', false],
    ['billing_admin', '/dashboard/settings/billing', true],
    ['billing_admin', '/dashboard/settings', false],
    ['billing_admin', '/dashboard/settings/staff', false],
    ['billing_admin', '/dashboard/reports', true],
    ['manager', '/dashboard/settings/billing', false],
    ['manager', '/dashboard/settings/staff', true],
    ['owner', '/dashboard/settings/billing', true],
    ['owner', '/dashboard/settings', true],
    ['read_only', '/dashboard/reports', true],
    ['read_only', '/dashboard/settings', false],
    [undefined, '/dashboard/reports', true],
    [undefined, '/dashboard/settings', false],
    ['owner', '/dashboard/settingsx', true],
    ['agent', '/dashboard/settingsx', false],
  ])('%s on %s: %s', (role, path, allowed) => {
    expect(canOpenRoute(role, path)).toBe(allowed);
  });
});

describe('the other role rules', () => {
  it.each<[string | undefined, boolean, boolean, boolean, boolean]>([
    // role, settings, staff, billing, numbers
    ['owner', true, true, true, true],
    ['manager', true, true, false, false],
    ['agent', false, false, false, false],
    ['billing_admin', false, false, true, false],
    ['read_only', false, false, false, false],
    [undefined, false, false, false, false],
  ])('%s', (role, settings, staff, billing, numbers) => {
    expect([canOpenSettings(role), canManageStaff(role), canManageBilling(role), canChangeNumbers(role)]).toEqual([
      settings,
      staff,
      billing,
      numbers,
    ]);
  });
});
