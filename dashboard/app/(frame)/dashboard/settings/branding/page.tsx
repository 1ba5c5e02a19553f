import { BrandingScreen } from '@/components/settings/addons/branding-screen';

export default function Page() {
  return <BrandingScreen />;
}
