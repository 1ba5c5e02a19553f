// Who may open what. The rules hide navigation entries and gate the owner-only screens; they never block a route
// that is opened directly.
import { routePath } from '../routes';

export type StaffRole = 'owner' | 'manager' | 'agent' | 'billing_admin' | 'read_only';

export const ROLE_LABELS: Readonly<Record<StaffRole, string>> = {
  owner: 'Owner',
  manager: 'Manager',
  agent: 'Agent',
  billing_admin: 'Billing admin',
  read_only: 'Read only',
};

/** The notice shown in place of a screen the role may not use. */
export const OWNER_ONLY_TITLE = 'Ask your owner';
export const OWNER_ONLY_BODY =
  'This part of Ruvo is only available to the workspace owner. Ask them if you need access.';

type MaybeRole = StaffRole | string | null | undefined;

export const canOpenSettings = (role: MaybeRole) => role === 'owner' || role === 'manager';
export const canManageStaff = (role: MaybeRole) => role === 'owner' || role === 'manager';
export const canManageBilling = (role: MaybeRole) => role === 'owner' || role === 'billing_admin';
export const canChangeNumbers = (role: MaybeRole) => role === 'owner';

const SETTINGS = routePath('settings');
const AGENT_ROUTES = new Set((['home', 'conversations', 'help'] as const).map(routePath));

export function canOpenRoute(role: MaybeRole, path: string): boolean {
  if (path === SETTINGS || path.startsWith(`${SETTINGS}/`)) {
    return path.includes('billing') ? canManageBilling(role) : canOpenSettings(role);
  }
  if (role === 'agent') return AGENT_ROUTES.has(path);
  return true;
}
